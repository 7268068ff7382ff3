/*
 * Packs a ghost's track into bytes and back. Encode writes a header, then each value as the zigzag
 * varint of its difference from Guess, then a checksum over all of it. Decode checks magic,
 * checksum and header ranges in that order before it builds a track, then repeats the same guesses
 * and adds the differences back. Both sides must therefore share Guess and visit samples and
 * values in the same order.
 */
#include "ghost/GhostBlob.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace dh {

namespace {

constexpr std::array<uint8_t, 4> kMagic{'D', 'H', 'G', 'T'};
// Far more than a section takes to drive; a count beyond it is damage, not a run.
constexpr uint32_t kMaxSamples = 25u * 60u * 60u;

// FNV-1a over the bytes: xor first, then multiply, with the 32-bit wraparound being part of the
// hash.
uint32_t Checksum(const uint8_t* bytes, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

class Writer {
public:
    std::vector<uint8_t> bytes;

    void Byte(uint8_t b) { bytes.push_back(b); }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void VarInt(uint32_t v)
    {
        // Seven bits a byte, lowest first, with the top bit set while more follow; the cast drops
        // the higher bits. 300 becomes 0xAC 0x02.
        for (; v >= 0x80; v >>= 7) Byte(static_cast<uint8_t>(v | 0x80));
        Byte(static_cast<uint8_t>(v));
    }
};

// A cursor over bytes it does not own, which must outlive it. Each read returns false instead of
// passing the end; after a failed read the position may already have moved.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : at(data), end(data + size) {}

    bool Byte(uint8_t& b)
    {
        if (at == end) return false;
        b = *at++;
        return true;
    }
    bool U32(uint32_t& v)
    {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<uint32_t>(b) << (8 * i);
        }
        return true;
    }
    bool F32(float& v)
    {
        uint32_t bits = 0;
        if (!U32(bits)) return false;
        v = std::bit_cast<float>(bits);
        return true;
    }
    // At most three bytes: a 16-bit residual needs no more.
    bool VarInt(uint32_t& v)
    {
        v = 0;
        for (int shift = 0; shift < 21; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<uint32_t>(b & 0x7f) << shift;
            // Three groups can carry 21 bits, so a finished value above 16 bits is refused too.
            if (!(b & 0x80)) return v <= 0xffff;
        }
        return false;
    }
    bool Text(std::string& text, size_t size)
    {
        // Compares with what is left rather than adding to the pointer, so no pointer past the end
        // is ever formed.
        if (static_cast<size_t>(end - at) < size) return false;
        text.assign(reinterpret_cast<const char*>(at), size);
        at += size;
        return true;
    }
    bool AtEnd() const { return at == end; }

private:
    const uint8_t* at;
    const uint8_t* end;
};

// The guess for a value from the two before it, in 16-bit wrapping arithmetic, so angles
// crossing a full turn cost no more than any other step.
uint16_t Guess(const GhostTrack& track, size_t sample, size_t value)
{
    if (sample == 0) return 0;
    const uint16_t last = track.Quantised(sample - 1)[value];
    if (sample == 1) return last;
    const uint16_t before = track.Quantised(sample - 2)[value];
    // Last value plus the last step: 65530 then 65534 gives 65538, which wraps to 2.
    return static_cast<uint16_t>(2u * last - before);
}

uint32_t ZigZag(uint16_t residual)
{
    // Puts small differences of either sign on small numbers: 0, -1, 1, -2 become 0, 1, 2, 3.
    // Adding 1 before negating brings -32768 to 65535, the largest result, which still fits the 16
    // bits VarInt accepts.
    const auto s = static_cast<int16_t>(residual);
    return s >= 0 ? static_cast<uint32_t>(s) * 2u : static_cast<uint32_t>(-(s + 1)) * 2u + 1u;
}

// The inverse of ZigZag: 3 is odd, 3 >> 1 is 1, and ~1 is -2, kept as its 16-bit pattern.
uint16_t UnZigZag(uint32_t v) { return static_cast<uint16_t>((v & 1u) ? ~(v >> 1) : (v >> 1)); }

} // namespace

std::vector<uint8_t> GhostBlob::Encode(const GhostTrack& track, std::string_view gameVersion)
{
    Writer out;
    out.bytes.reserve(32 + track.SampleCount() * track.Stride() * 2);
    for (uint8_t b : kMagic) out.Byte(b);
    // The length is stored in one byte, so a longer version text is cut at 255.
    const size_t versionSize = std::min<size_t>(gameVersion.size(), 255);
    out.Byte(static_cast<uint8_t>(versionSize));
    for (size_t i = 0; i < versionSize; ++i) out.Byte(static_cast<uint8_t>(gameVersion[i]));
    out.Byte(static_cast<uint8_t>(track.WheelCount()));
    out.U32(static_cast<uint32_t>(track.SampleCount()));
    for (float v : {track.Bounds().min.x, track.Bounds().min.y, track.Bounds().max.x, track.Bounds().max.y}) out.F32(v);
    for (size_t s = 0; s < track.SampleCount(); ++s) {
        for (size_t v = 0; v < track.Stride(); ++v) {
            // The cast wraps the difference to 16 bits; Decode wraps the same way when it adds it
            // back.
            out.VarInt(ZigZag(static_cast<uint16_t>(track.Quantised(s)[v] - Guess(track, s, v))));
        }
    }
    // Covers everything before it, the magic included, and is computed before its own four bytes
    // are appended.
    out.U32(Checksum(out.bytes.data(), out.bytes.size()));
    return std::move(out.bytes);
}

std::optional<GhostBlob::Contents> GhostBlob::Decode(const std::vector<uint8_t>& bytes, std::string& problem)
{
    // At least eight bytes are needed, which also keeps the size subtractions below from going
    // under zero.
    if (bytes.size() < kMagic.size() + 4 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        problem = "not a ghost";
        return std::nullopt;
    }
    const size_t body = bytes.size() - 4;
    Reader tail(bytes.data() + body, 4);
    uint32_t stored = 0;
    tail.U32(stored);
    if (stored != Checksum(bytes.data(), body)) {
        problem = "its checksum does not match";
        return std::nullopt;
    }
    Reader in(bytes.data() + kMagic.size(), body - kMagic.size());
    Contents contents;
    uint8_t versionSize = 0, wheels = 0;
    uint32_t samples = 0;
    GhostBounds bounds;
    if (!in.Byte(versionSize) || !in.Text(contents.gameVersion, versionSize) || !in.Byte(wheels) || !in.U32(samples) ||
        !in.F32(bounds.min.x) || !in.F32(bounds.min.y) || !in.F32(bounds.max.x) || !in.F32(bounds.max.y)) {
        problem = "its header is cut short";
        return std::nullopt;
    }
    // Checked before the counts are used: the track is built from them, and the values array has
    // room for kMaxWheels wheels only.
    if (wheels > GhostPose::kMaxWheels || samples > kMaxSamples || !bounds.IsUsable()) {
        problem = "its header is out of range";
        return std::nullopt;
    }
    contents.track = GhostTrack(bounds, wheels, samples);
    std::array<uint16_t, 3 * (1 + GhostPose::kMaxWheels)> values{};
    for (uint32_t s = 0; s < samples; ++s) {
        for (size_t v = 0; v < contents.track.Stride(); ++v) {
            uint32_t residual = 0;
            if (!in.VarInt(residual)) {
                problem = "its samples are cut short";
                return std::nullopt;
            }
            values[v] = static_cast<uint16_t>(Guess(contents.track, s, v) + UnZigZag(residual));
        }
        // Must be added before the next sample is read, because Guess looks back at the last two
        // samples in the track.
        contents.track.AddQuantised(values.data());
    }
    if (!in.AtEnd()) {
        problem = "it has bytes past its samples";
        return std::nullopt;
    }
    return contents;
}

} // namespace dh

/*
 * Upper-cases UTF-8 text without relying on the system locale. ToUpper walks the bytes, copies
 * complete <...> tags untouched, and for the rest decodes one code point, maps it and encodes it
 * again. Bytes that do not form a sequence go through unchanged, so damaged text is neither lost
 * nor able to stop the loop. The language code matters only for the Turkish i.
 */
#include "localization/TextCase.h"

namespace dh {

namespace {

// Lies beyond the largest value four bytes can decode to (0x1FFFFF), so it cannot be mistaken for
// a character.
constexpr char32_t kBrokenByte = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at `at`; kBrokenByte (and one byte on) for a broken one.
char32_t Decode(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the lead byte give the length. A continuation byte (0x80 to 0xBF) matches
    // no pattern and gives 0, which counts as broken.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kBrokenByte;
    }
    // The mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. So C3 A9
    // gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Moves on by a single byte, so the bytes after a bad lead are tried again as
            // characters of their own.
            ++at;
            return kBrokenByte;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

void Encode(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Latin Extended-A pairs capital and small letters side by side; which of the two comes
// first changes at a few points of the block.
char32_t UpperExtendedA(char32_t c)
{
    // 0x101 is small and goes to 0x100, while in the other ranges 0x13A goes to 0x139. 0x138 and
    // 0x149 are in neither range and stay as they are.
    const bool oddIsSmall = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool evenIsSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddIsSmall && (c & 1)) return c - 1;
    if (evenIsSmall && !(c & 1)) return c - 1;
    return c;
}

char32_t Upper(char32_t c, bool turkish)
{
    if (c == U'i') return turkish ? U'\u0130' : U'I';
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign in the middle of the letters. 0xFF is left to the next line,
    // because subtracting 0x20 would turn it into 0xDF, the ß.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à … þ
    if (c == 0xFF) return 0x178;                                 // ÿ
    // Has to stand before the Extended-A line, whose pairing would turn 0x131 into the dotted
    // capital 0x130.
    if (c == 0x131) return U'I';                                 // dotless ı
    if (c == 0x17F) return U'S';                                 // long s
    if (c >= 0x100 && c <= 0x17E) return UpperExtendedA(c);
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;               // а … я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;               // ѐ … џ (ё)
    return c;
}

} // namespace

std::string TextCase::ToUpper(std::string_view utf8, std::string_view languageCode)
{
    const bool turkish = languageCode == "tr";
    std::string out;
    // The few spare bytes leave room for growth: a Turkish i takes one byte, its dotted capital
    // two.
    out.reserve(utf8.size() + 8);
    for (size_t at = 0; at < utf8.size();) {
        // Testing a single byte is enough, since the bytes of a longer UTF-8 sequence are all 0x80
        // or above. A '<' with no '>' after it falls through and is copied like any other
        // character.
        if (utf8[at] == '<') {
            const size_t close = utf8.find('>', at);
            if (close != std::string_view::npos) {
                out.append(utf8.substr(at, close - at + 1));
                at = close + 1;
                continue;
            }
        }
        const size_t start = at;
        const char32_t code = Decode(utf8, at);
        // Decode has already moved on, so the byte is taken from the remembered start.
        if (code == kBrokenByte) out += utf8[start];
        else if (code == 0xDF) out += "SS";  // ß has no capital in common use
        else Encode(Upper(code, turkish), out);
    }
    return out;
}

} // namespace dh

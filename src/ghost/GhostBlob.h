#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ghost/GhostTrack.h"

namespace dh {

// The samples column of a saved ghost. Each value is stored as the varint of its
// difference from a straight-line guess from the two samples before it, so a smooth run
// costs about a byte a value; a checksum at the end tells a damaged blob.
//   "DHGT", game version (length byte + text), wheel count, sample count (4 bytes),
//   bounds (4 floats), the values, checksum (4 bytes). Integers little-endian.
class GhostBlob {
public:
    // Raised whenever the layout above changes; a saved ghost of another version is dropped.
    static constexpr int kFormatVersion = 1;

    struct Contents {
        GhostTrack track;
        std::string gameVersion;
    };

    static std::vector<uint8_t> Encode(const GhostTrack& track, std::string_view gameVersion);
    // Nothing when the bytes are not a whole, undamaged ghost; problem then says why.
    static std::optional<Contents> Decode(const std::vector<uint8_t>& bytes, std::string& problem);
};

} // namespace dh

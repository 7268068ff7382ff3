#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarUpgrade.h"

namespace dh {

// One entry of a car's bundle: upgrade levels of a kind, or coins (kind None).
struct SteelPassItem {
    CarUpgrade carUpgrade = CarUpgrade::None;
    int32_t amount = 0;

    bool IsCoins() const { return carUpgrade == CarUpgrade::None; }
    bool operator==(const SteelPassItem&) const = default;
};

// One car's reward bundle, authored in data/pass/car_<id>.json. coins[i] is what item i pays
// when it is a coin item or when its upgrade can no longer be granted.
struct SteelPassData {
    int32_t carID = 0;
    std::vector<SteelPassItem> steelPassItemsV1;
    std::vector<SteelPassItem> steelPassItemsV2;
    std::vector<int32_t> coins;
    std::string sourceFile;

    const std::vector<SteelPassItem>& GetSteelPassItems(int version) const
    {
        return version == 2 ? steelPassItemsV2 : steelPassItemsV1;
    }
    // coins[index], 0 (logged) for an index the table does not cover.
    int32_t CoinsOf(size_t index) const;

    // A table named by its path under data/ without extension ("pass/car_3"). Problems are
    // logged with the file and field; what cannot be used becomes a bundle without that item.
    static SteelPassData Load(const std::string& path);
    static SteelPassData Parse(std::string_view text, const std::string& file);
};

// The track's own table, data/pass/track.json: its price.
struct SteelPassTrackData {
    // Without a readable price the track would be free: it stays out of reach instead.
    int32_t costInGems = INT32_MAX;

    static SteelPassTrackData Load(const std::string& path);
    static SteelPassTrackData Parse(std::string_view text, const std::string& file);
};

} // namespace dh

#include "core/LevelData.h"

namespace dh {

namespace {

int32_t RandomEntry(const std::vector<int32_t>& skins, const LevelData::Draw& draw)
{
    if (skins.empty()) return LevelData::defaultSkin;
    return skins[static_cast<size_t>(draw(0, static_cast<int>(skins.size())))];
}

} // namespace

int32_t LevelData::GetZombieSkinID(int32_t type, SeasonalSkins seasonal, const Draw& draw) const
{
    switch (type) {
    case Small: return smallZombieSkins.empty() ? defaultSkin : GetSmallZombieSkin(seasonal, draw);
    case Big: return RandomEntry(bigZombieSkins, draw);
    case Large: return RandomEntry(bigRunningZombieSkins, draw);
    case Boss: return RandomEntry(bossZombieSkins, draw);
    default: return defaultSkin;
    }
}

// Two extra outcomes past the list stand for the seasonal skins; when a switch is off its
// outcome falls back to a second draw over the ordinary skins.
int32_t LevelData::GetSmallZombieSkin(SeasonalSkins seasonal, const Draw& draw) const
{
    const int n = static_cast<int>(smallZombieSkins.size());
    if (n == 0) return defaultSkin;
    const int r = draw(0, n + 2);
    if (seasonal.santa && r == n) return santaSkin;
    if (seasonal.christmas && r == n + 1) return christmasSkin;
    if (r >= 0 && r < n) return smallZombieSkins[static_cast<size_t>(r)];
    return RandomEntry(smallZombieSkins, draw);
}

} // namespace dh

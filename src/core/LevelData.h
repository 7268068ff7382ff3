#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace dh {

// One level's look and zombie skins (data/levels/*.json).
struct LevelData {
    // Zombie kinds, as Zombie::ZombieType numbers them.
    enum ZombieKind : int32_t { Small = 0, Big = 1, Large = 2, Boss = 3 };
    static constexpr int32_t defaultSkin = 0;
    static constexpr int32_t santaSkin = 9;
    static constexpr int32_t christmasSkin = 14;

    // Two seasonal skins the run controller may add to the small zombies' list.
    struct SeasonalSkins {
        bool santa = false;
        bool christmas = false;
    };
    // Uniform whole number in [minInclusive, maxExclusive).
    using Draw = std::function<int(int minInclusive, int maxExclusive)>;

    // Dust colours, keys spaced evenly from 0 to 1.
    std::vector<Color> groundParticlesGradient;
    std::vector<std::string> backgroundSprites;
    std::vector<int32_t> smallZombieSkins;
    std::vector<int32_t> bigZombieSkins;
    std::vector<int32_t> bigRunningZombieSkins;
    std::vector<int32_t> bossZombieSkins;
    bool enableSnow = false;

    std::string sourceFile;

    int32_t GetZombieSkinID(int32_t type, SeasonalSkins seasonal, const Draw& draw) const;
    int32_t GetSmallZombieSkin(SeasonalSkins seasonal, const Draw& draw) const;
};

} // namespace dh

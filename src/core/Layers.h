#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace dh {

// Physics layer numbers shared by every part of the run that filters collisions, triggers,
// ray casts or overlaps. Masks are bit sets: 1 << Layers::ROAD.
struct Layers {
    static constexpr int DEFAULT = 0;
    static constexpr int CAR = 8;
    static constexpr int ROAD = 9;
    static constexpr int FINISH = 10;
    static constexpr int OBSTACLE = 11;
    static constexpr int CRATEPART = 12;
    static constexpr int TRIGGER = 13;
    static constexpr int GUN = 14;
    static constexpr int DECOR = 15;
    static constexpr int WALL = 16;
    static constexpr int ZOMBIE = 17;
    static constexpr int ZOMBIEBONE = 18;
    static constexpr int OBJCOLLECTOR = 19;
    static constexpr int BEAM = 20;
    static constexpr int CIRCULAR = 21;
    static constexpr int HANGINGZOMBINEBONE = 22;
    static constexpr int ZOMBIEASOBSTACLE = 23;
    static constexpr int CAMTRIGGER = 24;
    static constexpr int GEYSER = 25;
    static constexpr int BROKENBEAMCRATE = 26;
    static constexpr int CONTAINER = 27;
    static constexpr int WRECK = 28;
    static constexpr int ROADFORZOMBIES = 29;
    static constexpr int TREE = 30;
    static constexpr int LYINGZOMBIEBONE = 31;
    static constexpr int Count = 32;

    // The names scene data and a few behaviours use ("ZombieBone", "HangingZombieBone").
    static constexpr std::array<std::string_view, Count> names{
        "Default", "", "", "", "", "", "", "",
        "Car", "Road", "Finish", "Obstacle", "CratePart", "Trigger", "Gun", "Decor",
        "Wall", "Zombie", "ZombieBone", "ObjCollector", "Beam", "Circular", "HangingZombieBone",
        "ZombieAsObstacle", "CamTrigger", "Geyser", "BrokenBeamCrate", "Container", "Wreck",
        "RoadForZombies", "Tree", "LyingZombieBone"};

    // "" for a layer without a name or out of range.
    static constexpr std::string_view LayerToName(int layer)
    {
        return layer >= 0 && layer < Count ? names[static_cast<size_t>(layer)] : std::string_view{};
    }
    // -1 for an unknown name.
    static constexpr int NameToLayer(std::string_view name)
    {
        if (name.empty()) return -1;
        for (int i = 0; i < Count; ++i) {
            if (names[static_cast<size_t>(i)] == name) return i;
        }
        return -1;
    }
    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
    template <class... L> static constexpr uint32_t Mask(int first, L... rest) { return Mask(first) | Mask(rest...); }
};

} // namespace dh

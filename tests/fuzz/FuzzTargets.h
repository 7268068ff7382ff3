#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dh::fuzz {

// One reader fed arbitrary bytes. It returns 0; a fault is a crash, a sanitizer report or
// a broken invariant (which traps).
using Target = int (*)(const uint8_t* data, size_t size);

int LevelScene(const uint8_t* data, size_t size);
int Prefab(const uint8_t* data, size_t size);
int TextTable(const uint8_t* data, size_t size);
int FuelCosts(const uint8_t* data, size_t size);
int PrefsArray(const uint8_t* data, size_t size);
int DateTimeText(const uint8_t* data, size_t size);
int Script(const uint8_t* data, size_t size);

struct NamedTarget {
    std::string_view name;
    Target run;
};

inline constexpr NamedTarget kTargets[] = {
    {"level_scene", LevelScene}, {"prefab", Prefab},           {"text_table", TextTable},
    {"fuel_costs", FuelCosts},   {"prefs_array", PrefsArray}, {"date_time", DateTimeText},
    {"script", Script},
};

} // namespace dh::fuzz

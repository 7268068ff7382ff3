#include "Theme.h"

#include <algorithm>
#include <array>

namespace dh::levelgen {

namespace {

const std::array<Theme, 13> themes{{
    {"tutorial", "#6FB7EE", "#D8EEF8", "#7A5230", "#6DB33F", 1.2, 90, 0.05, 16, {"bush", "fence", "sign"}},
    {"countryside", "#5FA8E8", "#CFE8F5", "#7A5230", "#5E9A2E", 2.5, 80, 0.08, 12,
     {"bush", "fence", "haystack", "farm_tree", "sign"}},
    {"desert", "#F0A24A", "#F8E2B0", "#C9904A", "#E6C27A", 4.0, 70, 0.10, 18,
     {"cactus", "rock", "skull", "dead_tree"}},
    {"forest", "#7FB8C8", "#DDEEDD", "#4E3A24", "#3E7A2A", 4.0, 60, 0.12, 20,
     {"pine", "oak", "bush", "stump", "mushroom"}, false, true},
    {"city_ruins", "#8C9AA6", "#D9D2C2", "#55524E", "#7B7873", 3.5, 60, 0.12, 20,
     {"ruin", "lamp_post", "car_wreck", "sign", "barrier"}},
    {"snow", "#9CC6E8", "#F2F7FA", "#8A9AAE", "#F4F8FC", 5.0, 60, 0.10, 22,
     {"snow_pine", "snowman", "ice_rock", "cabin"}, true},
    {"industrial", "#7E8794", "#D6C9B0", "#3F3C3A", "#6E6A63", 5.0, 55, 0.14, 24,
     {"chimney", "pipe", "tank", "crane", "barrier"}},
    {"night", "#141A3A", "#3A3F7A", "#2A2438", "#4A4A7A", 5.5, 55, 0.14, 25,
     {"grave", "lamp_post", "dead_tree", "fence"}},
    {"canyon", "#E07A4A", "#F6C896", "#8A3E22", "#B8603A", 6.5, 50, 0.16, 26,
     {"rock", "mesa", "cactus", "skull"}},
    {"swamp", "#7C8C5C", "#C8D0A0", "#3A3A22", "#55662C", 5.0, 50, 0.16, 26,
     {"swamp_tree", "reed", "stump", "hut"}, false, true},
    {"volcano", "#4A1A1A", "#C8502A", "#2A2222", "#5A3A32", 6.0, 50, 0.15, 27,
     {"lava_rock", "dead_tree", "skull", "ruin"}},
    {"tundra", "#1E2A4A", "#5A6A9A", "#5A6478", "#E4ECF4", 6.5, 45, 0.18, 28,
     {"snow_pine", "ice_rock", "cabin", "car_wreck", "lamp_post"}, true},
    {"wasteland", "#A6A04A", "#E8DCA0", "#4E4630", "#7E7440", 7.0, 45, 0.18, 30,
     {"toxic_barrel_pile", "car_wreck", "pipe", "dead_tree", "ruin"}},
}};

} // namespace

const Theme& Theme::ForLevel(int level) { return themes[static_cast<size_t>(std::clamp(level, 0, 12))]; }

} // namespace dh::levelgen

/*
 * Keeps one fixed look per level and hands it out by level number. The table is built once at
 * program start and never changes afterwards, so callers share its entries by reference instead of
 * owning copies. Lookup goes by position alone; the name in a row plays no part in it.
 */
#include "Theme.h"

#include <algorithm>
#include <array>

namespace dh::levelgen {

namespace {

// A row's position is its level: row 0 serves the tutorial, row 4 "city_ruins" serves level 4.
// Inserting or reordering rows therefore shifts the levels after them, and the size 13 must stay
// one above the upper clamp limit in ForLevel. The closing flags are positional too, so "forest"
// has to write false to reach the second one, while "snow" sets just the first.
const std::array<Theme, 13> themes{{
    {"tutorial", "#6FB7EE", "#D8EEF8", "#7A5230", "#6DB33F", {2.5, 0.5, 12, 1.0, 0.45, 0.3, 0.4, 0.05, 5}, {"bush", "fence", "sign"}},
    {"countryside", "#5FA8E8", "#CFE8F5", "#7A5230", "#5E9A2E", {7.0, 2.6, 16, 1.0, 0.35, 0.15, 0.3, 0.08, 5},
     {"bush", "fence", "haystack", "farm_tree", "sign"}},
    {"desert", "#F0A24A", "#F8E2B0", "#C9904A", "#E6C27A", {8.5, 3.4, 18, 1.7, 0.5, 0.05, 0.2, 0.06, 6},
     {"cactus", "rock", "skull", "dead_tree"}},
    {"forest", "#7FB8C8", "#DDEEDD", "#4E3A24", "#3E7A2A", {9.5, 4.0, 20, 1.0, 0.35, 0.1, 0.2, 0.15, 4},
     {"pine", "oak", "bush", "stump", "mushroom"}, false, true},
    {"city_ruins", "#8C9AA6", "#D9D2C2", "#55524E", "#7B7873", {10.0, 5.0, 22, 1.3, 0.12, 0.4, 0.3, 0.18, 2},
     {"ruin", "lamp_post", "car_wreck", "sign", "barrier"}},
    {"snow", "#9CC6E8", "#F2F7FA", "#8A9AAE", "#F4F8FC", {12.5, 5.5, 24, 1.1, 0.35, 0.1, 0.2, 0.1, 5},
     {"snow_pine", "snowman", "ice_rock", "cabin"}, true},
    {"industrial", "#7E8794", "#D6C9B0", "#3F3C3A", "#6E6A63", {13.0, 6.5, 25, 1.2, 0.15, 0.35, 0.25, 0.14, 3},
     {"chimney", "pipe", "tank", "crane", "barrier"}},
    {"night", "#141A3A", "#3A3F7A", "#2A2438", "#4A4A7A", {15.0, 7.0, 26, 1.0, 0.35, 0.1, 0.2, 0.14, 5},
     {"grave", "lamp_post", "dead_tree", "fence"}},
    {"canyon", "#E07A4A", "#F6C896", "#8A3E22", "#B8603A", {15.0, 7.5, 27, 1.3, 0.3, 0.3, 0.15, 0.14, 4},
     {"rock", "mesa", "cactus", "skull"}},
    {"swamp", "#7C8C5C", "#C8D0A0", "#3A3A22", "#55662C", {18.0, 9.0, 29, 1.1, 0.3, 0.05, 0.3, 0.18, 4},
     {"swamp_tree", "reed", "stump", "hut"}, false, true},
    {"volcano", "#4A1A1A", "#C8502A", "#2A2222", "#5A3A32", {19.0, 9.0, 30, 1.2, 0.25, 0.0, 0.1, 0.15, 4},
     {"lava_rock", "dead_tree", "skull", "ruin"}},
    {"tundra", "#1E2A4A", "#5A6A9A", "#5A6478", "#E4ECF4", {20.0, 9.0, 31, 1.1, 0.25, 0.0, 0.15, 0.18, 4},
     {"snow_pine", "ice_rock", "cabin", "car_wreck", "lamp_post"}, true},
    {"wasteland", "#A6A04A", "#E8DCA0", "#4E4630", "#7E7440", {22.0, 9.5, 32, 1.2, 0.18, 0.15, 0.15, 0.2, 3},
     {"toxic_barrel_pile", "car_wreck", "pipe", "dead_tree", "ruin"}},
}};

} // namespace

// Clamping comes before the cast because a negative int would turn into a huge index. So -1 gives
// the tutorial row and 15 gives row 12, "wasteland", without any error.
const Theme& Theme::ForLevel(int level) { return themes[static_cast<size_t>(std::clamp(level, 0, 12))]; }

} // namespace dh::levelgen

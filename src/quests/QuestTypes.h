/*
 * Defines the quest types and families as numbered enums, with name tables in the same order and a
 * lookup that turns a name back into its enum value.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace dh {

// What a quest counts, and its family (which keeps the three slots varied and picks icons).
enum class QuestTypes {
    // The values run from 0 without gaps because they serve as array indexes; a new type also
    // needs a name, a title and a higher questTypeCount.
    DISTANCE = 0, SPEED = 1, CRATES = 2, BARRELS_1 = 3, BARRELS_2 = 4, BARRELS_3 = 5,
    ZOMBIES_1 = 6, ZOMBIES_2 = 7, ZOMBIES_3 = 8, ZOMBIES_4 = 9, EXTRA_1 = 10, EXTRA_2 = 11,
    EXTRA_3 = 12, EXTRA_4 = 13, EXTRA_5 = 14, EXTRA_6 = 15, ONBOARDING_1 = 16, ONBOARDING_2 = 17,
    ONBOARDING_3 = 18
};
enum class QuestGeneralTypes { DISTANCE = 0, SPEED = 1, CRATES = 2, BARRELS = 3, ZOMBIES = 4, EXTRA = 5, ONBOARDING = 6 };

inline constexpr int questTypeCount = 19;
inline constexpr int questGeneralTypeCount = 7;

inline constexpr std::array<std::string_view, questTypeCount> questTypeNames{
    "DISTANCE", "SPEED", "CRATES", "BARRELS_1", "BARRELS_2", "BARRELS_3", "ZOMBIES_1",
    "ZOMBIES_2", "ZOMBIES_3", "ZOMBIES_4", "EXTRA_1", "EXTRA_2", "EXTRA_3", "EXTRA_4",
    "EXTRA_5", "EXTRA_6", "ONBOARDING_1", "ONBOARDING_2", "ONBOARDING_3"};
inline constexpr std::array<std::string_view, questGeneralTypeCount> questGeneralTypeNames{
    "DISTANCE", "SPEED", "CRATES", "BARRELS", "ZOMBIES", "EXTRA", "ONBOARDING"};

// The position of the match becomes the enum value, so "SPEED" gives 1 in either table. Matching
// is exact, and an unknown name gives none.
template <class Enum, size_t N>
std::optional<Enum> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace dh

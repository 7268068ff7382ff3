/*
 * Runs a table of offered and stored results, each a distance followed by a time, through the
 * replace decision: distance is weighed first, time settles a tie, and an exact tie leaves the
 * stored result in place.
 */
#include <gtest/gtest.h>

#include "ghost/GhostChoice.h"

namespace dh {
namespace {

TEST(GhostChoiceTest, FurtherWinsThenFasterAndAWorseRunKeepsTheStoredGhost)
{
    struct Case {
        const char* name;
        GhostChoice::Result offered;
        GhostChoice::Result stored;
        bool replaces;
    } cases[] = {
        {"further, even when slower", {180.0, 40.0}, {165.0, 19.0}, true},
        {"shorter, even when faster", {150.0, 12.0}, {165.0, 19.0}, false},
        {"same distance, faster", {250.0, 14.3}, {250.0, 15.0}, true},
        {"same distance, slower", {250.0, 15.2}, {250.0, 15.0}, false},
        {"same distance and time keeps the stored", {250.0, 15.0}, {250.0, 15.0}, false},
        {"a few millimetres count as the same distance", {250.004, 14.0}, {250.0, 15.0}, true},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the streamed name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(GhostChoice::Replaces(c.offered, c.stored), c.replaces) << c.name;
}

} // namespace
} // namespace dh

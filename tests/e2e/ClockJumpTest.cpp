#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"
#include "platform/time/DateTime.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

std::optional<DateTime> Parse(const std::string& text, std::string_view format) { return DateTime::ParseExact(text, format); }

// A player left the game at noon on 3 January 2027: 40 of 100 fuel two minutes into a
// refill, the daily bonus collected that morning, the second quest slot waiting four more
// hours. The game opens with the device clock moved, plays on for a while and starts a run.
TEST(ClockJumpTest, AClockMovedBackAheadOrYearsOffLeavesEverySavedTimeUsable)
{
    struct Case {
        const char* jump;
        const char* now;
        int fuelAfterTheRun;  // the run costs 5
    };
    const Case cases[] = {
        // Before the saved refill time: nothing refills until the clock passes it.
        {"a day back", "2027-01-02 12:00:00", 35},
        {"a month ahead", "2027-02-02 12:00:00", 95},
        // Years off: the refill counts from now, 11 minutes give two units.
        {"to 1999", "1999-07-07 20:00:00", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        test::TempDir dir;
        const std::string store = dir.File("prefs.sqlite");
        {
            SavedStore saved(store);
            saved.PutCar(0, "[1,0,0,0,0,0,0,0]");
            for (const char* key : {"QuestsMenuOnboardingFinished", "FuelOnboardingCompleted", "hasResetQuestsForTesting",
                                    "level_1_1unlocked", "level_1_2unlocked"}) {
                saved.Put(key, "int", "1");
            }
            saved.Put("actualSectionId", "int", "2");
            saved.Put("CurrentFuel", "int", "40");
            saved.Put("LastRegularFuelRewardDateTime", "string", "01/03/27 11:58:00");
            saved.Put("lastClaimedBonus", "string", "01/03/27 08:00:00");
            saved.Put("bonusDays", "int", "2");
            saved.Put("QUEST_1", "int[]", "[0,0]");
            saved.Put("QUEST_2", "int[]", "[1,0]");
            saved.Put("QUEST_3", "int[]", "[2,0]");
            saved.Put("NEXT_QUEST_TIME_2", "string", "01/03/2027 16:00:00");
        }
        const std::string report = dir.File("report.json");
        const std::string play = dir.Write("play.txt", "5 clock +11m\n8 tap playBtn\n14 quit\n");
        const test::RunResult run = RunDeadhills({"--headless", "--seconds", "16", "--data-dir", dir.path, "--now", c.now,
                                                  "--script", play, "--report", report});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
        ASSERT_EQ(result["runs"].size(), 1u) << run.err;
        EXPECT_EQ(result["runs"][0]["scene"], "lvl_1_2");

        // The clock at the end of the session, give or take its seconds.
        const DateTime end = *Parse(c.now, "yyyy-MM-dd HH:mm:ss") + TimeSpan::FromMinutes(11) + TimeSpan::FromSeconds(16);
        std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
        EXPECT_EQ(saved["CurrentFuel"], std::to_string(c.fuelAfterTheRun));
        ASSERT_TRUE(Parse(saved["LastRegularFuelRewardDateTime"], "MM/dd/yy H:mm:ss"));

        const std::optional<DateTime> collected = Parse(saved["lastClaimedBonus"], DateTime::kShortFormat);
        ASSERT_TRUE(collected) << saved["lastClaimedBonus"];
        EXPECT_LE(*collected - end, TimeSpan::FromDays(1)) << "the bonus is at most a day and a wait away";
        EXPECT_EQ(saved["bonusDays"], "2");

        const std::optional<DateTime> questTime = Parse(saved["NEXT_QUEST_TIME_2"], DateTime::kLongFormat);
        ASSERT_TRUE(questTime) << saved["NEXT_QUEST_TIME_2"];
        EXPECT_LE(*questTime - end, TimeSpan::FromHours(8)) << "a quest waits at most one wait";

        // Whatever was planned during the session fires within the coming month.
        const nlohmann::json planned = nlohmann::json::parse(test::ReadWholeFile(dir.File("notifications.json")));
        for (const nlohmann::json& notification : planned["notifications"]) {
            const std::optional<DateTime> fires = Parse(notification["fireTime"].get<std::string>(), DateTime::kLongFormat);
            ASSERT_TRUE(fires) << notification.dump();
            EXPECT_GT(*fires, end - TimeSpan::FromMinutes(12)) << notification.dump();
            EXPECT_LT(*fires, end + TimeSpan::FromDays(30)) << notification.dump();
        }
    }
}

} // namespace
} // namespace dh

// A new player runs over zombies in the first section and collects the first quest in the
// menu, through the guide that points at it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

TEST(QuestRunTest, ZombiesHitInARunFinishTheFirstQuestWhichIsCollectedInTheMenu)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");
    SavedStore(store).Put("coins", "int", "300");

    const std::string play = dir.Write("play.txt", "5.0 tap playBtn\n");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seed", "7", "--autopilot", "--seconds", "140",
                                              "--script", play});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    const int kills = std::stoi(saved["QUEST_1"].substr(saved["QUEST_1"].find(',') + 1));
    ASSERT_GE(kills, 5) << "the run hit too few zombies for the first quest: " << saved["QUEST_1"];
    const int coinsAfterRun = std::stoi(saved["coins"]);

    // Next start: the guide darkens the garage but for the quests button, then the window
    // points at the finished quest.
    const std::string collect = dir.Write("collect.txt",
                                            "6.5 tap questBtnOnboardingImpostor\n"
                                            "8.5 tap WindowCanvas/questWindow/Window/Rows/Quest_1/btn_collect\n"
                                            "11.0 quit\n");
    const test::RunResult menu = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "14", "--script", collect,
                                               "--now", "2024-03-07 21:00:00"});
    ASSERT_EQ(menu.exitCode, 0) << menu.err;
    saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["QUEST_1"], "[0,0]") << menu.err;
    EXPECT_EQ(std::stoi(saved["coins"]), coinsAfterRun + 150);
    EXPECT_EQ(saved["QUEST_MAIN"], "1");
    EXPECT_EQ(saved["QuestsMenuOnboardingFinished"], "1");
    // The wait runs on the virtual clock from the given time, a few seconds in.
    EXPECT_EQ(saved["NEXT_QUEST_TIME_1"].substr(0, 15), "03/08/2024 5:00") << saved["NEXT_QUEST_TIME_1"];
}

} // namespace
} // namespace dh

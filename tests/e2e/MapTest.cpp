// The map after a finished level and as the way to choose a section, driven by taps and a
// swipe as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// Resumes the search one character after each match, so overlapping matches count too: "aa" in
// "aaa" gives 2.
size_t Count(const std::string& text, const std::string& fragment)
{
    size_t count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

TEST(MapTest, FinishingLevelOneRevealsTheNextCarOnTheMapAndTheGarageDropsItOnce)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).PutFullyUpgradedCar(0);
    // The store starts at level 1, section 3, the last one before level 2. Finishing that single
    // run is therefore enough to move the saved position to 2 and 1.
    SavedStore(store).Put("actualStageId", "int", "1");
    SavedStore(store).Put("actualSectionId", "int", "3");
    // The run's kills finish a quest; its guide would hold the garage at the next start.
    SavedStore(store).Put("QuestsMenuOnboardingFinished", "int", "1");

    // Play lvl_1_3 on autopilot; the menu comes back on the map, which unlocks level 2 and
    // reveals car 1. The first map visit waits for a swipe before the garage button shows.
    const std::string report = dir.File("report.json");
    // Each script line is a time in seconds and an action. The long gap before 75 leaves the
    // autopilot time to finish the section, and the quit at 95 comes before the cap of 100
    // seconds.
    const std::string play = dir.Write("play.txt", "5 tap playBtn\n75 swipe Map/Cards -500 0\n85 tap mapGarageBtn\n95 quit\n");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seed", "7", "--autopilot", "--seconds", "100",
                                              "--script", play, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    // ASSERT stops the test here, because the lines below index the first run. Exactly one run
    // also shows that the autopilot did not start another after the menu came back.
    ASSERT_EQ(result["runs"].size(), 1u) << run.err;
    EXPECT_EQ(result["runs"][0]["scene"], "lvl_1_3");
    ASSERT_EQ(result["runs"][0]["end"], "finished") << run.err;
    EXPECT_EQ(result["scene"], "menu");

    // Not const, because operator[] adds an empty string for a missing key. An unsaved key then
    // shows up as a failed comparison.
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["actualStageId"], "2");
    EXPECT_EQ(saved["actualSectionId"], "1");
    EXPECT_EQ(saved["actualCarIndex"], "1");
    // Twelve characters reach just into the third entry: cars 0 and 1 are unlocked and car 2 is
    // not, whatever the length of the list.
    EXPECT_EQ(saved["unlockedCars"].substr(0, 12), "[true,true,f") << saved["unlockedCars"];
    EXPECT_EQ(saved["DroppedCar1"], "1");
    EXPECT_EQ(saved["completedMapTutorial"], "1");
    const std::string log = test::ReadWholeFile(data + "/deadhills.log");
    // The searches below start from this position, so a map line logged before the level-up cannot
    // satisfy them.
    const size_t back = log.find("isLevelUp:True");
    ASSERT_NE(back, std::string::npos) << log;
    EXPECT_NE(log.find("Starting map onboarding", back), std::string::npos);
    EXPECT_NE(log.find("UnlockAnimation", back), std::string::npos);
    EXPECT_NE(log.find("MapOut: dropCar 1 car 1", back), std::string::npos) << log;

    // Back in the menu another day: the map and the garage again, and no second drop.
    const std::string again = dir.Write("again.txt", "4 tap mapBtn\n6 tap mapGarageBtn\n8 quit\n");
    // The same data dir is used again, so this start sees the car 1 drop that the first run saved.
    const test::RunResult second = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "10", "--script", again});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The log grows across starts. Cutting off the length read after the first run leaves only
    // what the second one wrote.
    const std::string secondLog = test::ReadWholeFile(data + "/deadhills.log").substr(log.size());
    // The first visit logged dropCar 1, this one must log -1. Counting exactly one such line also
    // proves that the map was opened and left.
    EXPECT_EQ(Count(secondLog, "MapOut: dropCar -1 car 1"), 1u) << secondLog;
    EXPECT_EQ(Count(secondLog, "Starting map onboarding"), 0u);
}

TEST(MapTest, ACheckpointChosenOnTheMapIsTheSectionAndCarPlayStarts)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    {
        // The inner block ends the SavedStore before the game opens the same file.
        SavedStore saved(store);
        saved.Put("showTutorial", "int", "0");
        saved.Put("actualStageId", "int", "2");
        saved.Put("actualSectionId", "int", "1");
        saved.Put("actualCarIndex", "int", "1");
        saved.Put("unlockedCars", "bool[]", "[true,true,false,false,false,false,false,false,false,false,false,false]");
        // The script taps the checkpoint of section 2 in level 1, so that level's sections are
        // stored as unlocked although the player stands at level 2.
        for (const char* section : {"level_1_1unlocked", "level_1_2unlocked", "level_1_3unlocked"}) saved.Put(section, "int", "1");
    }
    const std::string report = dir.File("report.json");
    // The swipe goes the opposite way from the first test's, back from level 2 towards level 1.
    // Play is tapped only after the garage is open again.
    const std::string choose = dir.Write("choose.txt",
                                           "4 tap mapBtn\n5.5 swipe Map/Cards 300 0\n7 tap Checkpoint_1_2\n"
                                           "9 tap mapGarageBtn\n11 tap playBtn\n16 quit\n");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "18", "--script", choose,
                                              "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    // The store began with level 2, section 1 and car 1. All three expected values differ from
    // those, so a tap that changed nothing fails on each line.
    EXPECT_EQ(saved["actualStageId"], "1");
    EXPECT_EQ(saved["actualSectionId"], "2");
    EXPECT_EQ(saved["actualCarIndex"], "0");
    const std::string log = test::ReadWholeFile(data + "/deadhills.log");
    EXPECT_NE(log.find("loading screen: loading 'lvl_1_2'"), std::string::npos) << log;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    // Play is tapped at 11 and the game quits at 16, so only the start of the run matters here and
    // its end is not checked.
    ASSERT_EQ(result["runs"].size(), 1u) << run.err;
    EXPECT_EQ(result["runs"][0]["scene"], "lvl_1_2");
}

} // namespace
} // namespace dh

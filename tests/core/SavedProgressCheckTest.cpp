#include <cmath>
#include <functional>
#include <optional>

#include "core/CoreFixture.h"
#include "core/SavedProgressCheck.h"
#include "platform/log/Log.h"

namespace dh {
namespace {

class SavedProgressCheckTest : public CoreFixture {
protected:
    // A player past the tutorial who has reached section 2 of level 3.
    void SaveMidGame()
    {
        LeaveTutorial();
        for (int level = 1; level <= 3; ++level) {
            prefs.SetBool("level" + std::to_string(level) + "unlocked", true);
            for (int section = 1; section <= (level < 3 ? 3 : 2); ++section) {
                prefs.SetBool("level_" + std::to_string(level) + "_" + std::to_string(section) + "unlocked", true);
            }
        }
        prefs.SetInt("actualStageId", 3);
        prefs.SetInt("actualSectionId", 2);
        prefs.SetInt("actualCarIndex", 2);
        prefs.SetBoolArray("unlockedCars", {true, true, true, false, false, false, false, false, false, false, false, false});
        prefs.SetIntArray("car2", {1, 2, 0, 0, 3, 0, 1, 0});
        prefs.SetFloatArray("bestResults", std::vector<float>(144, 4.0f));
        prefs.SetInt("coins", 640);
        prefs.SetInt("TankLevel", 1);
        prefs.SetInt("CurrentFuel", 120);
    }

    // The check, then the load the game runs after it.
    GameDataManager& CheckAndLoad()
    {
        SavedProgressCheck::Run(prefs, *manager);
        manager->LoadGameData();
        return *manager;
    }

    int RepairLines() const
    {
        int count = 0;
        for (const std::string& line : log.Lines()) count += line.find("saved progress:") != std::string::npos;
        return count;
    }

    std::optional<GameDataManager> manager{std::in_place, AuthoredTable()};
    LogCapture log;
};

TEST_F(SavedProgressCheckTest, ValuesNoPlayCanMakeComeBackToTheNearestSoundStateWithOneLine)
{
    struct Case {
        const char* damage;
        std::function<void(Prefs&)> write;
        std::function<void(const GameDataManager&, const Prefs&)> expect;
    };
    const Case cases[] = {
        {"level 999, section -5: the furthest unlocked section and its car",
         [](Prefs& p) { p.SetInt("actualStageId", 999), p.SetInt("actualSectionId", -5); },
         [](const GameDataManager& m, const Prefs&) {
             EXPECT_EQ(m.LevelID(), 3);
             EXPECT_EQ(m.SectionID(), 2);
             EXPECT_EQ(m.CarID(), 2);
         }},
        {"section 0 of a finished game: the last section",
         [](Prefs& p) {
             p.SetInt("actualSectionId", 0);
             p.SetBool("isGameFinished", true);
             // Every car known, so no update hands out a new one.
             for (int car = 0; car < 12; ++car) p.SetIntArray(GameDataManager::CarKey(car), std::vector<int>(8, 0));
         },
         [](const GameDataManager& m, const Prefs&) {
             EXPECT_EQ(m.LevelID(), 12);
             EXPECT_EQ(m.SectionID(), 3);
             EXPECT_EQ(m.CarID(), 11);
         }},
        {"car 40: the car of the current level",
         [](Prefs& p) { p.SetInt("actualCarIndex", 40); },
         [](const GameDataManager& m, const Prefs&) {
             EXPECT_EQ(m.CarID(), 2);
             EXPECT_EQ(m.LevelID(), 3);
         }},
        {"negative coins: none", [](Prefs& p) { p.SetInt("coins", -50); },
         [](const GameDataManager&, const Prefs& p) { EXPECT_EQ(p.GetInt("coins"), 0); }},
        {"unlocked cars as a number: rebuilt from the levels reached", [](Prefs& p) { p.SetInt("unlockedCars", 3); },
         [](const GameDataManager& m, const Prefs&) {
             for (int car = 0; car < 12; ++car) EXPECT_EQ(m.IsCarUnlocked(car), car <= 2) << "car " << car;
         }},
        {"car 0 locked: unlocked again",
         [](Prefs& p) { p.SetBoolArray("unlockedCars", {false, true, true}); },
         [](const GameDataManager& m, const Prefs&) { EXPECT_TRUE(m.IsCarUnlocked(0)); }},
        {"upgrades as a text: none, and the car keeps its place", [](Prefs& p) { p.SetString("car2", "[1,2]"); },
         [](const GameDataManager& m, const Prefs& p) {
             EXPECT_EQ(m.GetTotalUpgrades(2), 0);
             EXPECT_EQ(m.LevelID(), 3) << "the new-car move must not take an unreadable car for a missing one";
             EXPECT_TRUE(p.HasKey("car2"));
         }},
        {"best results with a negative and a NaN: those two are 0",
         [](Prefs& p) {
             std::vector<float> results(144, 4.0f);
             results[9] = -3.0f;
             results[10] = std::nanf("");
             p.SetFloatArray("bestResults", results);
         },
         [](const GameDataManager& m, const Prefs&) {
             EXPECT_EQ(m.GetBestDistance(2, 1), 0.0f);
             EXPECT_EQ(m.GetBestChestsHit(2, 1), 0.0f);
             EXPECT_EQ(m.GetMostZombiesHit(2, 1), 4.0f);
         }},
        {"fuel over the tank: a full tank", [](Prefs& p) { p.SetInt("CurrentFuel", 500); },
         [](const GameDataManager& m, const Prefs&) { EXPECT_EQ(m.CurrentFuel(), 150); }},
        {"tank level 7: the largest tank", [](Prefs& p) { p.SetInt("TankLevel", 7); },
         [](const GameDataManager& m, const Prefs&) { EXPECT_EQ(m.GetTankCapacity(), 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        prefs.DeleteAll();
        log.Clear();
        manager.emplace(AuthoredTable());
        SaveMidGame();
        c.write(prefs);
        c.expect(CheckAndLoad(), prefs);
        EXPECT_EQ(RepairLines(), 1);
    }
}

TEST_F(SavedProgressCheckTest, ASoundSaveIsLeftAsItIs)
{
    SaveMidGame();
    const size_t keys = prefs.Count();
    SavedProgressCheck::Run(prefs, *manager);
    EXPECT_EQ(RepairLines(), 0);
    EXPECT_EQ(prefs.Count(), keys);
    EXPECT_EQ(prefs.GetIntArray("car2"), (std::vector<int>{1, 2, 0, 0, 3, 0, 1, 0}));
    EXPECT_EQ(prefs.GetInt("actualCarIndex"), 2);
    EXPECT_EQ(prefs.GetInt("CurrentFuel"), 120);
}

} // namespace
} // namespace dh

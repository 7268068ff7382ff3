/*
 * Checks the bookkeeping of a run: what is reset when it starts, how a finish or a loss changes
 * progress, records and quest reports, and how its coins are worked out. The tests rarely drive;
 * they set the ids, the table and the static counters of LevelController by hand, then call its
 * methods. Those statics outlive a run, so values meant for a calculation are set after MakeRun,
 * while the first test sets stale ones before it on purpose.
 */
#include "vehicle/RunFixture.h"

#include <cstdio>

#include "core/GameController.h"
#include "hud/LevelUIController.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/obstacles/ChestsManager.h"
#include "support/StoreCommits.h"

using namespace dh;
using namespace dh::test;

namespace {

// What another object of a run's scene sees when it starts and when it steps first.
class FirstLookProbe : public Component {
public:
    void Start() override
    {
        gameLostAtStart = LevelController::gameLost;
        distanceAtStart = LevelController::distance;
    }
    void FixedUpdate() override
    {
        // Only the first step counts; a car that turned up later would hide a wrong order of
        // set-up.
        if (stepped) return;
        stepped = true;
        carAtFirstStep = LevelController::I && LevelController::I->carController;
    }

    // Each default is the opposite of what the test expects, so a probe that never started or
    // stepped fails it.
    bool gameLostAtStart = true;
    float distanceAtStart = -1.0f;
    bool stepped = false;
    bool carAtFirstStep = false;
};

class LevelControllerTest : public RunFixture {
protected:
    GameDataManager& Progress() { return *GameDataManager::I; }

    // Changes the progress ids only and loads no scene: the flat run already made is then finished
    // as if it were that section.
    void PlaySection(int level, int section)
    {
        Progress().SetActualLevelID(level);
        Progress().SetActualSectionID(section);
    }

    // Finishes the current section as the finish line would.
    void FinishSection()
    {
        // Both calls together are one finish, and the table test expects the pair to make a single
        // commit.
        LevelController& run = *LevelController::I;
        run.SectionFinished_SaveAllData();
        run.SectionFinished();
    }

    bool Unlocked(int level, int section)
    {
        // Section 3 of level 3 gives "level_3_3unlocked". The key of a whole level has no
        // underscores: "level3unlocked".
        return prefs.GetBool("level_" + std::to_string(level) + "_" + std::to_string(section) + "unlocked");
    }
};

TEST_F(LevelControllerTest, ANewRunIsSetUpBeforeAnythingElseOfItsSceneStartsOrSteps)
{
    // The last run was lost far along.
    LevelController::gameLost = true;
    LevelController::distance = 240.0f;
    // Created before the run, the probe would see the stale 240 m if the reset waited for the
    // run's own turn to start.
    auto& probe = GameObject::Create("Probe").AddComponent<FirstLookProbe>();
    MakeRun(Flat());
    EXPECT_FALSE(probe.gameLostAtStart);
    EXPECT_EQ(probe.distanceAtStart, 0.0f);
    EXPECT_TRUE(probe.carAtFirstStep);
}

TEST_F(LevelControllerTest, FinishingASectionAdvancesProgressAsTheTableSays)
{
    struct Case {
        int level, section;
        bool sectionAlreadyUnlocked;
        int nextLevel, nextSection, car;
        // Set by a newly unlocked section too, not just by a new level: 3-2 leads to 3-3 and still
        // counts.
        bool levelUp;
    };
    const Case cases[] = {
        {3, 2, false, 3, 3, 0, true},   // next section of the same level, newly unlocked
        {3, 2, true, 3, 3, 0, false},   // replaying: nothing new
        {3, 3, false, 4, 1, 3, true},   // last section: next level and its car
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "-" + std::to_string(c.section));
        SetUp();
        MakeRun(Flat(), 0.0f, 100.0f);
        PlaySection(c.level, c.section);
        // A static flag, cleared so that the value checked below comes from this finish and not
        // from the row before.
        GameController::isLevelUp = false;
        if (c.sectionAlreadyUnlocked) prefs.SetBool("level_3_3unlocked", true);
        EXPECT_EQ(CommitsOf(prefs, [&] { FinishSection(); }), 1) << "progress, best results and statistics land together";
        EXPECT_EQ(Progress().LevelID(), c.nextLevel);
        EXPECT_EQ(Progress().SectionID(), c.nextSection);
        // Car ids start at 0 while levels start at 1, so reaching level 4 gives car 3.
        EXPECT_EQ(Progress().CarID(), c.car);
        EXPECT_TRUE(Unlocked(c.nextLevel, c.nextSection));
        EXPECT_TRUE(prefs.GetBool("level" + std::to_string(c.nextLevel) + "unlocked"));
        EXPECT_EQ(GameController::isLevelUp, c.levelUp);
        EXPECT_EQ(Progress().LastFinishedLevel(), std::to_string(c.level) + "-" + std::to_string(c.section));
        EXPECT_EQ(prefs.GetInt("sectionFinishedEvent_NOA"), 0);
        // The car was not driven: a finish records the full length from start to finish line, here
        // 0 to 100.
        EXPECT_FLOAT_EQ(LevelController::distance, 100.0f);
        TearDown();
    }
}

TEST_F(LevelControllerTest, TheLastSectionFinishesTheGameAndLaterFinishesChangeNothing)
{
    MakeRun(Flat(), 0.0f, 100.0f);
    // There is one car for each level, so the car count is also the number of the last level.
    const int last = Progress().gameData.carCount;
    PlaySection(last, 3);
    FinishSection();
    EXPECT_TRUE(Progress().GameFinished());
    EXPECT_TRUE(GameController::isLevelUp);
    EXPECT_EQ(Progress().LevelID(), last);
    EXPECT_EQ(Progress().SectionID(), 3);
    // With ids from 0 the last car is last - 1; this id lies past the end and must not be unlocked
    // by the final finish.
    EXPECT_FALSE(Progress().IsCarUnlocked(last));

    // A finished game: any section replayed keeps the ids and the attempt counter.
    SetUp();
    MakeRun(Flat(), 0.0f, 100.0f);
    Progress().FinishGame(true);
    PlaySection(2, 1);
    // A value other than 0, so that both a reset and an increment of the counter would be noticed.
    prefs.SetInt("sectionFinishedEvent_NOA", 4);
    GameController::isLevelUp = false;
    FinishSection();
    EXPECT_EQ(Progress().LevelID(), 2);
    EXPECT_EQ(Progress().SectionID(), 1);
    EXPECT_EQ(prefs.GetInt("sectionFinishedEvent_NOA"), 4);
    EXPECT_FALSE(Unlocked(2, 2));
    EXPECT_FALSE(GameController::isLevelUp);
}

TEST_F(LevelControllerTest, GameLostTwiceEndsTheRunOnceButReportsQuestsTwice)
{
    LevelController& run = MakeRun(Flat());
    EXPECT_EQ(CommitsOf(prefs, [&] { run.GameLost(); }), 1);
    // The second loss passes through to the quests again, but adds no attempt and no second run to
    // the report.
    run.GameLost();
    EXPECT_EQ(prefs.GetInt("sectionFinishedEvent_NOA"), 1);
    int distanceReports = 0;
    for (const auto& report : QuestManager::Reports()) {
        if (!report.highscore && report.types.front() == QuestManager::QuestTypes::DISTANCE) ++distanceReports;
    }
    EXPECT_EQ(distanceReports, 2);
    EXPECT_EQ(RunReport::Runs().size(), 1u);
    EXPECT_EQ(RunReport::Runs().back().end, "lost");
}

TEST_F(LevelControllerTest, CoinsOfARun)
{
    LevelController& run = MakeRun(Flat());
    GameData& table = Progress().gameData;
    table.distanceMultiplier = 0.5f;
    table.carCoinMultipliers[0] = 1.2f;
    LevelController::distance = 130.0f;
    LevelController::carIndex = 0;
    // 130 m * 0.5 for the distance * 1.2 for car 0 = 78.
    EXPECT_EQ(run.GetResultData().distanceCoins, 78);

    // The tutorial keeps 35 %, 30 % and 60 % of the three kinds.
    table.distanceMultiplier = 1.0f;
    table.carCoinMultipliers[0] = 1.0f;
    table.chestCoins[0] = 5.0f;
    LevelController::distance = 100.0f;
    LevelController::zombieCoins = 10;
    LevelController::chestsHit = 1;
    GameDataManager::SetTutorial(true);
    ResultScreenData tutorial = run.GetResultData();
    // 100 m would give 100 coins and keep 35, the 10 zombie coins keep 3, and one chest worth 5
    // keeps 3: 41 in total.
    EXPECT_EQ(tutorial.distanceCoins, 35);
    EXPECT_EQ(tutorial.zombieCoins, 3);
    EXPECT_EQ(tutorial.chestCoins, 3);
    EXPECT_EQ(tutorial.totalCoins, 41);
    // Its bar measures its own course, not the section the progress points at.
    EXPECT_FLOAT_EQ(tutorial.sectionLength, run.finishPosition->position().x - run.startPosition->position().x);
    // The flag is static and would go on cutting the chest coins, so it is cleared before the flat
    // amount is checked.
    GameDataManager::SetTutorial(false);

    // Every chest of the level found before: a flat 100 whatever this run broke.
    LevelController::chestsHit = 0;
    run.hasCollectedAllChestsLevel = true;
    EXPECT_EQ(run.GetResultData().chestCoins, 100);
}

TEST_F(LevelControllerTest, ALostRunWritesItsEventRecordsAndBestResults)
{
    LogCapture log;
    LevelController& run = MakeRun(Flat());
    // A factor of 3 keeps the coins well apart from the metres, so the closing line cannot pass
    // with the two mixed up.
    Progress().gameData.distanceMultiplier = 3.0f;
    prefs.SetFloat("prevDistance", 2.0f);
    // No step follows the move, so the loss itself has to bring the distance up to date from the
    // car's position.
    Car().body->SetPosition({12.0f, Car().body->position().y});
    run.GameLost();
    // The closing line names the metres driven and the coins apart.
    char closing[64];
    std::snprintf(closing, sizeof closing, "run lost: %.1f m, %d coins (%d for the distance", LevelController::distance,
                  run.GetResultData().totalCoins, run.GetResultData().distanceCoins);
    EXPECT_TRUE(log.Contains(closing)) << closing;
    EXPECT_TRUE(log.Contains("result_event:"));
    EXPECT_TRUE(log.Contains("result_event_levelNumber - 1"));
    EXPECT_TRUE(log.Contains("Total distance - "));
    EXPECT_FLOAT_EQ(prefs.GetFloat("prevDistance"), LevelController::distance);
    EXPECT_FLOAT_EQ(Progress().GetBestDistance(1, 1), LevelController::distance);
    EXPECT_NEAR(LevelController::distance, 12.0f, 0.5f);
}

TEST_F(LevelControllerTest, BackKeyPausesAndResumes)
{
    LevelController& run = MakeRun(Flat());
    run.OnBackKey();
    EXPECT_TRUE(run.levelUIController->IsPauseOpen());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    run.OnBackKey();
    EXPECT_FALSE(run.levelUIController->IsPauseOpen());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(LevelControllerTest, ChestCountsComeFromTheTableAndTheSavedKeys)
{
    MakeRun(Flat());
    GameData& table = Progress().gameData;
    // Three sections to a level: (2 - 1) * 3 + (1 - 1) = 3.
    table.chestsCountPerLevel[3] = 3;  // level 2, section 1
    prefs.SetBool(ChestsManager::ChestKey(2, 1, 0), true);
    prefs.SetBool(ChestsManager::ChestKey(2, 1, 2), true);
    prefs.SetBool(ChestsManager::ChestKey(2, 1, 3), true);  // beyond the count
    // Chests 0 and 2 count although 1 is missing, so the count does not stop at the first gap;
    // chest 3 is outside 0 to 2.
    EXPECT_EQ(ChestsManager::GetSectionCollectedChests(2, 1), 2);
    ChestsManager::ResetLevelCollectedChests(2);
    EXPECT_EQ(ChestsManager::GetLevelCollectedChests(2), 0);
}

} // namespace

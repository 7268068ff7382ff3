/*
 * Plays the end of a section on flat ground: a car meets a hand-built finish line, is turned
 * upright, rolls on to the "end" mark and the section closes. MakeRun comes first and sets up the
 * car and the LevelController, then MakeFinish puts a line on the same course. A test then drives
 * over the line or calls Cross itself, and reads the outcome from LevelController::End(), the
 * captured log and the progress ids.
 */
#include "vehicle/RunFixture.h"

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "run/Finish.h"

using namespace dh;
using namespace dh::test;

namespace {

class FinishTest : public RunFixture {
protected:
    // MakeRun is given this value and MakeFinish takes it by default, so the length of the run and
    // the place of the line agree.
    static constexpr float finishX = 20.0f;

    // A finish line at x with its "end" mark 25 m further, as sections have them.
    Finish& MakeFinish(float x = finishX)
    {
        GameObject& track = GameObject::Create("Track");
        GameObject& line = GameObject::Create("Finish", &track);
        line.layer = Layers::FINISH;
        line.transform().SetPosition({x, 3.0f, 0.0f});
        // A static trigger reports the car without stopping it. At 40 m high and centred on y 3 it
        // reaches from -17 to 23, so a car in the air is caught too.
        line.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        auto& area = line.AddComponent<BoxCollider2D>();
        area.SetSize({2.0f, 40.0f});
        area.SetTrigger(true);
        GameObject& end = GameObject::Create("end", &track);
        end.transform().SetPosition({x + 25.0f, 1.0f, 0.0f});
        return line.AddComponent<Finish>();
    }

    // Steps at 60 frames a second until the run has an end, at most 1800 steps for the default 30
    // s. Running out of time raises no failure here, so the caller has to check the end itself.
    void DriveUntilTheEnd(float seconds = 30.0f)
    {
        Car().GasDown();
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && LevelController::I->End().empty(); ++frame) Step(1);
    }
};

TEST_F(FinishTest, CrossingRightsRollsAndClosesTheSection)
{
    LogCapture log;
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    DriveUntilTheEnd();
    EXPECT_TRUE(finish.isFinished);
    EXPECT_EQ(LevelController::I->End(), "finished");
    EXPECT_TRUE(log.Contains("Rotate Car after while"));
    EXPECT_TRUE(log.Contains("Push Car after while"));
    EXPECT_GE(Car().transform().position().x, finishX + 25.0f - 1.0f);
    // The roll adds nothing: the car is at 44 m or further, yet the distance stays at the 20 m of
    // the section.
    EXPECT_FLOAT_EQ(LevelController::distance, finishX);
    EXPECT_EQ(GameDataManager::I->SectionID(), 2);
}

TEST_F(FinishTest, TheTutorialFinishBreaksTheFrontWheelAndEndsAtOnce)
{
    LogCapture log;
    GameDataManager::SetTutorial(true);
    prefs.SetInt("showTutorial", 1);
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    DriveUntilTheEnd();
    EXPECT_TRUE(finish.isFinished);
    EXPECT_EQ(LevelController::I->End(), "finished");
    EXPECT_FALSE(Car().isEnoughFuel);
    EXPECT_FALSE(Car().isEnoughTurbo);
    EXPECT_FALSE(Car().wheelJoints.back()->enabled());
    EXPECT_TRUE(log.Contains("tutorial_event_tutorial_finished - True"));
    // Part of a line is enough for a match, so this rules out "Rotate Car after while" as well.
    EXPECT_FALSE(log.Contains("Rotate Car"));
}

TEST_F(FinishTest, OnlyTheCarCounts)
{
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    GameObject& crate = GameObject::Create("Crate");
    crate.layer = Layers::OBSTACLE;
    crate.transform().SetPosition({finishX, 6.0f, 0.0f});
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
    Seconds(2.0f);
    EXPECT_FALSE(finish.isFinished);
    EXPECT_FALSE(LevelController::gameLost);
}

TEST_F(FinishTest, AnUpsideDownCarIsTurnedBeforeTheRoll)
{
    LogCapture log;
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    Car().GasDown();
    Step(1);
    Car().body->SetRotation(180.0f);
    Car().body->SetPosition({finishX - 3.0f, 6.0f});
    finish.Cross(Car());
    Seconds(2.0f);
    EXPECT_TRUE(log.Contains("Rotate Car after while"));
    // The angle runs from 0 to 360, so a tilt of up to 26 degrees to the other side reads as 360 -
    // 26 = 334 or more.
    float tilt = Car().Angle();
    EXPECT_TRUE(tilt <= 26.0f || tilt >= 334.0f) << tilt;
}

TEST_F(FinishTest, ACarThatCannotBeRightedEndsBySafetyTimer)
{
    LogCapture log;
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    Car().GasDown();
    Step(1);
    // Without torque the car stays on its side, which leaves only the timer to end the run: still
    // open after 4.5 s, closed by 5.5 s.
    Car().torqueForce = 0;
    Car().body->SetRotation(90.0f);
    finish.Cross(Car());
    Seconds(4.5f);
    EXPECT_TRUE(LevelController::I->End().empty());
    Seconds(1.0f);
    EXPECT_EQ(LevelController::I->End(), "finished");
    EXPECT_FALSE(log.Contains("Push Car"));
}

TEST_F(FinishTest, ALevelCarGoesStraightToTheRollAndASecondCrossingChangesNothing)
{
    LogCapture log;
    MakeRun(Flat(), 0.0f, finishX);
    Finish& finish = MakeFinish();
    DriveUntilTheEnd();
    size_t rolls = 0;
    // Compares whole lines, so the announcement "Push Car after while" is not counted as a roll.
    for (const auto& line : log.Lines()) rolls += line == "Push Car";
    EXPECT_EQ(rolls, 1u);
    EXPECT_TRUE(finish.isFinished);
    EXPECT_EQ(RunReport::Runs().size(), 1u);
}


// A car that leaves the road falls into nothing: the run must still end, as a finished
// section once the line was crossed and as a loss before it.
TEST_F(FinishTest, ACarThatDrivesOffTheEndOfTheRoadEndsTheRun)
{
    struct Case {
        float roadEnd;
        float lineX;
        const char* end;
        int sectionAfter;
    };
    for (const Case& c : {Case{12.0f, 200.0f, "lost", 1}, Case{finishX + 4.0f, finishX, "finished", 2}}) {
        SCOPED_TRACE(c.end);
        // Each case gets a new run, and the log captured below is new too, so the fall logged in
        // the first case cannot satisfy the second.
        TearDown();
        SetUp();
        LogCapture log;
        MakeRun(Flat(-50.0f, c.roadEnd), 0.0f, c.lineX);
        MakeFinish(c.lineX);
        // Well before the roll's own time limit would close the section.
        DriveUntilTheEnd(Finish::rollTimeLimit);
        EXPECT_EQ(LevelController::I->End(), c.end) << Car().transform().position().x << "," << Car().transform().position().y;
        EXPECT_TRUE(log.Contains("LevelController: the car fell off the road"));
        EXPECT_EQ(GameDataManager::I->SectionID(), c.sectionAfter);
        EXPECT_EQ(RunReport::Runs().size(), 1u);
        // Waits out the roll's time limit once more, so that a timer still pending after the fall
        // would show as a second advance of the section.
        Seconds(Finish::rollTimeLimit);
        EXPECT_EQ(GameDataManager::I->SectionID(), c.sectionAfter) << "the section closed twice";
    }
}

} // namespace

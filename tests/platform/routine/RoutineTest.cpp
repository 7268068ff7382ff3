/*
 * Runs coroutines on a Host component and checks in which frame each wait ends and what stops a
 * routine. Routines write to the shared trace through Mark or count frames through Ticker, while
 * HeadlessRunner steps the loop a known number of frames. The fixture resets the runtime first, so
 * frame numbers in the expected strings start at 0. Starting a routine runs it at once up to its
 * first wait, which is why entries marked @0 exist before any step.
 */
#include <gtest/gtest.h>

#include "platform/loop/HeadlessRunner.h"
#include "platform/routine/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace dh {
namespace {

std::vector<std::string> trace;

// The frame number in each entry lets one comparison check both order and moment, as in "end@30".
void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount)); }

Routine Waiter(bool realtime, float seconds)
{
    Mark("begin");
    if (realtime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await WaitSeconds(seconds);
    }
    Mark("end");
}

// Counts before it waits, so the start alone gives 1 and each later frame adds one.
Routine Ticker(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

class Host : public Component {
public:
    RoutineHandle kept;
    bool stopInDisable = false;
    void OnDisable() override
    {
        // Stops a routine while its owner is being disabled, which is the moment when the owner's
        // routines are being stopped anyway.
        if (stopInDisable) StopCoroutine(kept);
    }
    Routine Steps()
    {
        Mark("step0");
        co_await NextFixedStep();
        Mark("fixed");
        co_await EndOfFrame();
        Mark("eof");
        co_await WaitUntil([this] { return ready; });
        Mark("until");
        // Awaiting another routine runs it inside this one: the child begins in the same frame,
        // and this routine goes on in the frame in which the child ends.
        co_await Child();
        Mark("after-child");
    }
    Routine Child()
    {
        Mark("child");
        co_await NextFrame();
        Mark("child-end");
    }
    Routine StopsItself()
    {
        Mark("self");
        // The body is still running when it stops itself, so it gets as far as the next co_await
        // and is not resumed after that.
        StopAllCoroutines();
        co_await NextFrame();
        Mark("never");
    }
    bool ready = false;
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
        trace.clear();
        host = &GameObject::Create("Host").AddComponent<Host>();
    }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }
    HeadlessRunner runner;
    Host* host = nullptr;
};

TEST_F(RoutineTest, GameTimeStopsAtTimeScaleZeroAndRealTimeRunsOn)
{
    Time::timeScale = 0.0f;
    host->StartCoroutine(Waiter(false, 0.5f));
    host->StartCoroutine(Waiter(true, 0.5f));
    runner.Step(30);
    // Half a second is 30 frames at 60 a second. Later, at double speed, the game-time wait needs
    // only 15 frames, and frames spent at scale 0 added nothing to it.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "begin@0", "end@30"})) << "only the real-time wait ended";
    Time::timeScale = 2.0f;
    runner.Step(15);
    EXPECT_EQ(trace.back(), "end@45") << "half a second of game time at double speed";
}

TEST_F(RoutineTest, AwaitablesResumeAtTheirMoments)
{
    host->StartCoroutine(host->Steps());
    runner.Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step0@0", "fixed@1", "eof@1"}));
    runner.Step(2);
    EXPECT_EQ(trace.size(), 3u) << "WaitUntil holds while false";
    host->ready = true;
    runner.Step(1);
    EXPECT_EQ(trace.back(), "child@4");
    runner.Step(1);
    EXPECT_EQ(trace.back(), "after-child@5");
}

TEST_F(RoutineTest, DeactivationStopsAndAKeptRoutineResumesWhereItStopped)
{
    int ticks = 0;
    // Holding the Routine itself, and not only its handle, keeps the suspended body alive so that
    // it can be started again.
    Routine kept = Ticker(&ticks);
    host->kept = host->StartCoroutine(kept);
    runner.Step(3);
    // One tick from the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->gameObject().SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(host->kept));
    EXPECT_EQ(host->StartCoroutine(kept), RoutineHandle{}) << "refused on an inactive object";
    runner.Step(3);
    EXPECT_EQ(ticks, 4);
    host->gameObject().SetActive(true);
    host->kept = host->StartCoroutine(kept);
    EXPECT_EQ(ticks, 5) << "continues its loop instead of starting over";
    runner.Step(1);
    EXPECT_EQ(ticks, 6);
}

TEST_F(RoutineTest, StoppingFromOwnersOnDisableOrFromInsideIsSafe)
{
    int ticks = 0;
    host->stopInDisable = true;
    host->kept = host->StartCoroutine(Ticker(&ticks));
    host->StartCoroutine(host->StopsItself());
    runner.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"self@0"}));
    EXPECT_EQ(ticks, 1) << "StopAllCoroutines stopped the ticker too";

    host->kept = host->StartCoroutine(Ticker(&ticks));
    // Destroying the host calls its OnDisable, which stops the kept routine itself; afterwards no
    // routine may be left in the count.
    GameObject::Destroy(&host->gameObject());
    runner.Step(2);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, RunsOnAnotherObjectAndStopsWithThatOne)
{
    Host& other = GameObject::Create("Other").AddComponent<Host>();
    int ticks = 0;
    RoutineHandle handle = other.StartCoroutine(Ticker(&ticks));
    runner.Step(2);
    host->gameObject().SetActive(false);
    runner.Step(1);
    // One tick at the start, two from the first step and one after the host was deactivated.
    EXPECT_EQ(ticks, 4) << "the maker going away does not stop it";
    other.gameObject().SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(handle));
}

} // namespace
} // namespace dh

#include <cstdio>
#include <functional>
#include <vector>

#include "hud/ResultScreenController.h"
#include "menu/MenuFixture.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "run/LevelController.h"
#include "run/RunReport.h"
#include "support/HeapInUse.h"

namespace dh {
namespace {

constexpr int kRuns = 200;
// Leave the first runs out of the comparison: caches (sprites, sounds, prefabs) fill then.
constexpr int kWarmRuns = 10;

class SoakTest : public test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        for (const char* key : {"QuestsMenuOnboardingFinished", "FuelOnboardingCompleted", "completedMapTutorial"}) {
            prefs.SetInt(key, 1);
        }
    }

    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            runner.Step();
        }
        return done();
    }

    // Play from the menu, let the car stall after a touch of gas, leave the results as soon
    // as they allow it, and wait for the menu again.
    void PlayOneShortRun()
    {
        Tap("playBtn");
        ASSERT_TRUE(StepUntil([] { return LevelController::I && LevelController::I->carController; }, 10.0f))
            << "no run started";
        Input::PressButton("gas");
        runner.StepSeconds(0.3f);
        Input::ReleaseButton("gas");
        ASSERT_TRUE(StepUntil([] { return ResultScreenController::I && ResultScreenController::I->IsOpen(); }, 20.0f))
            << "the run never ended";
        ResultScreenController& results = *ResultScreenController::I;
        ASSERT_TRUE(StepUntil([&] { return results.canSkip; }, 10.0f));
        Back();
        ASSERT_TRUE(StepUntil([&] { return results.garageButton->IsInteractable(); }, 10.0f));
        Tap("garageButton");
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "menu" && Entered(); }, 10.0f))
            << "the menu never came back";
        runner.StepSeconds(0.5f);
        // The player comes back half an hour later: the tank has refilled the run's cost.
        Clock::Current().Advance(TimeSpan::FromMinutes(30));
    }
};

TEST_F(SoakTest, TwoHundredRunsFromTheMenuAndBackHoldNoMoreMemoryThanTheTenth)
{
    OpenMenu();
    std::vector<size_t> heap;
    for (int run = 0; run < kRuns; ++run) {
        PlayOneShortRun();
        if (HasFatalFailure()) return;
        heap.push_back(test::HeapInUse());
    }
    EXPECT_EQ(RunReport::Runs().size(), static_cast<size_t>(kRuns));

    const size_t warm = heap[kWarmRuns - 1];
    // The report keeps a few hundred bytes a run; the audio channels of destroyed sources,
    // kept while no device mixed, were 9 KB a run and ended far past this.
    constexpr size_t kSlack = 256 * 1024;
    EXPECT_LE(heap.back(), warm + kSlack) << "after run " << kWarmRuns << ": " << warm << " bytes, after run " << kRuns
                                          << ": " << heap.back();
    std::printf("heap in use after run %d: %zu bytes, after run %d: %zu bytes\n", kWarmRuns, warm, kRuns, heap.back());
}

} // namespace
} // namespace dh

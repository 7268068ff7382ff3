#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Autopilot.h"
#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "platform/loop/CountingAllocator.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"

namespace dh {
namespace {

// A section with bridges, crates, planks and zombies, driven on autopilot by its level's
// fully upgraded car: once the pools are warm, frames that make no new object allocate
// nothing, and the frames that do allocate do not become more common as the run goes on.
TEST(WarmRun, Lvl62AllocatesNothingOnMostFrames)
{
    Resources::SetRoot(Resources::ChooseRoot("", ""));
    HeadlessRunner::ResetRuntime();
    HeadlessRunner runner;
    MemoryPrefs prefs;
    Prefs::SetCurrent(&prefs);
    prefs.SetInt("showTutorial", 0);
    prefs.SetInt("actualStageId", 6);
    prefs.SetInt("actualSectionId", 2);
    prefs.SetInt("actualCarIndex", 5);
    prefs.SetIntArray("car5", {8, 3, 3, 3, 8, 3, 6, 6});
    GameController::ResetSharedState();
    LevelController::Reset();
    GameController::CreatePersistentObjects();
    GameDataManager::SetTutorial(false);
    SceneManager::LoadScene("lvl_6_2");
    runner.Step(2);
    ASSERT_NE(LevelController::I, nullptr);
    ASSERT_NE(LevelController::I->carController, nullptr);
    Autopilot::Install();
    runner.Step(120);

    constexpr int frames = 2400;
    std::vector<size_t> perFrame;
    perFrame.reserve(frames);
    for (int i = 0; i < frames && LevelController::I->End().empty(); ++i) {
        // Every object and component takes the next instance id: a frame that made some (a
        // ragdoll's bones, a pool that grew) may allocate, and is left out.
        const int idBefore = GameObject::NewInstanceId();
        testing::AllocationCounter::count = 0;
        testing::AllocationCounter::counting = true;
        runner.Step(1);
        testing::AllocationCounter::counting = false;
        if (GameObject::NewInstanceId() != idBefore - 1) continue;
        perFrame.push_back(testing::AllocationCounter::count.load());
    }
    ASSERT_GT(perFrame.size(), 600u) << "the run ended too early to judge";
    const size_t third = perFrame.size() / 3;
    auto framesThatAllocate = [&perFrame](size_t from, size_t to) {
        return std::count_if(perFrame.begin() + static_cast<std::ptrdiff_t>(from),
                             perFrame.begin() + static_cast<std::ptrdiff_t>(to), [](size_t n) { return n > 0; });
    };
    std::vector<size_t> sorted = perFrame;
    std::sort(sorted.begin(), sorted.end());
    const long early = framesThatAllocate(0, third), late = framesThatAllocate(perFrame.size() - third, perFrame.size());
    std::printf("frames %zu, median %zu, allocating frames %ld (early third %ld, late third %ld), max %zu\n",
                perFrame.size(), sorted[sorted.size() / 2], framesThatAllocate(0, perFrame.size()), early, late,
                sorted.back());
    EXPECT_EQ(sorted[sorted.size() / 2], 0u);
    EXPECT_LE(late, early + static_cast<long>(third) / 20);
    Autopilot::Uninstall();
    HeadlessRunner::ResetRuntime();
    Prefs::SetCurrent(nullptr);
}

} // namespace
} // namespace dh

/*
 * Checks that a delayed call counts scaled game time and outlives the scene it was requested in.
 */
#include <gtest/gtest.h>

#include "core/DelayedCall.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace dh {
namespace {

void BuildEmpty(Scene&) {}
DH_REGISTER_SCENE("delayed_call_test", BuildEmpty);

TEST(DelayedCallTest, FiresAfterGameTimeAcrossASceneChange)
{
    HeadlessRunner::ResetRuntime();
    HeadlessRunner runner;
    int calls = 0;
    DelayedCall::Call([&calls] { ++calls; }, 1.0f);
    SceneManager::LoadScene("delayed_call_test");
    runner.Step(30);
    Time::timeScale = 0.0f;
    runner.Step(60);
    EXPECT_EQ(calls, 0) << "game time stands still while paused";
    Time::timeScale = 1.0f;
    // 30 steps before the pause and 29 now make 59; the 60 paused ones add nothing. The next step
    // completes the second and fires the call.
    runner.Step(29);
    EXPECT_EQ(calls, 0);
    runner.Step(1);
    EXPECT_EQ(calls, 1);
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh

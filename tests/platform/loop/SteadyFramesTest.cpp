/*
 * Runs a scene full of updates, routines and tweens for thousands of frames and checks that
 * operator new is not called once. Setup and a warm-up come first, and counting covers only the
 * frames after them.
 */
#include <gtest/gtest.h>

#include "platform/loop/CountingAllocator.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/routine/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/WTween.h"

namespace dh {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kSteadyFrames = 2000;  // the sanitizers slow every frame several times over
#else
constexpr int kSteadyFrames = 10000;
#endif

class Busy : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    // Goes through three kinds of wait, so their bookkeeping is all covered.
    Routine Spin()
    {
        for (;;) {
            co_await WaitSeconds(0.05f);
            co_await NextFrame();
            co_await WaitRealtime(0.02f);
        }
    }
};

TEST(SteadyFrames, AllocateNothing)
{
    HeadlessRunner::ResetRuntime();
    HeadlessRunner runner;
    std::vector<Busy*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(&GameObject::Create("Busy" + std::to_string(i)).AddComponent<Busy>());
    for (int i = 0; i < 500; ++i) objects[static_cast<size_t>(i)]->StartCoroutine(objects[static_cast<size_t>(i)]->Spin());
    int callbacks = 0;
    // One in five gets a sequence, the rest a plain move: 100 + 400 endless tweens.
    for (int i = 0; i < 500; ++i) {
        Transform& t = objects[static_cast<size_t>(i)]->transform();
        if (i % 5 == 0) {
            WTween::MakeSequence()
                .Append(WTween::LocalMove(t, {1, 0, 0}, 0.3f))
                .AppendCallback([&callbacks] { ++callbacks; })
                .Join(WTween::Scale(t, 1.5f, 0.2f))
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            WTween::LocalMove(t, {0, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        }
    }
    // Gives lists and pools time to grow to their working size before counting.
    runner.Step(120);
    testing::AllocationCounter::count = 0;
    testing::AllocationCounter::counting = true;
    runner.Step(kSteadyFrames);
    // Switched off before the checks, which may allocate themselves.
    testing::AllocationCounter::counting = false;
    EXPECT_EQ(testing::AllocationCounter::count.load(), 0u);
    // The rest shows that the work was really going on, since an idle scene would allocate nothing
    // either.
    EXPECT_EQ(Routines::Count(), 500u);
    EXPECT_EQ(WTween::ActiveCount(), 500);
    EXPECT_EQ(objects[999]->updates, 120 + kSteadyFrames);
    EXPECT_GT(callbacks, kSteadyFrames / 10);
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh

#include <gtest/gtest.h>

#include <functional>

#include "platform/loop/CountingAllocator.h"
#include "platform/loop/GameLoop.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/routine/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"

namespace dh {
namespace {

std::vector<std::string> hooks;

class Recorder : public Component {
public:
    std::function<void()> onFirstUpdate;
    void Log(const char* hook) { hooks.push_back(gameObject().name + "." + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override
    {
        Log("Update");
        if (auto action = std::exchange(onFirstUpdate, nullptr)) action();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    Routine Tick()
    {
        for (;;) {
            Log("tick");
            co_await NextFrame();
        }
    }
};

Recorder& Make(const char* name, GameObject* parent = nullptr, bool active = true)
{
    GameObject& object = GameObject::Create(name, parent);
    object.SetActive(active);
    return object.AddComponent<Recorder>();
}

struct HookCase {
    const char* name;
    void (*setup)();
    std::vector<std::string> expected;
};

const std::vector<std::string> kIdleFrame{"frame", "A.FixedUpdate", "A.Update", "A.LateUpdate", "end"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const HookCase kHookCases[] = {
    {"creation in a callback",
     [] { Make("A").onFirstUpdate = [] { Make("B"); }; },
     {"A.Awake", "A.OnEnable",
      "frame", "A.Start", "A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "end",
      "frame", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "end"}},
    {"activation during a callback",
     [] {
         Recorder& c = Make("C", nullptr, false);
         Make("A").onFirstUpdate = [&c] { c.gameObject().SetActive(true); };
     },
     {"A.Awake", "A.OnEnable",
      "frame", "A.Start", "A.FixedUpdate", "A.Update", "C.Awake", "C.OnEnable", "A.LateUpdate", "end",
      "frame", "C.Start", "C.FixedUpdate", "A.FixedUpdate", "C.Update", "A.Update", "C.LateUpdate", "A.LateUpdate", "end"}},
    {"destroy during iteration",
     [] {
         Recorder& a = Make("A");
         Recorder& b = Make("B");
         a.onFirstUpdate = [&b] { GameObject::Destroy(&b.gameObject()); };
     },
     Join({"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
           "frame", "A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "A.LateUpdate",
           "B.OnDisable", "B.OnDestroy", "end"},
          kIdleFrame)},
    {"deactivating a parent",
     [] {
         Recorder& a = Make("A");
         Recorder& p = Make("P");
         Recorder& q = Make("Q", &p.gameObject());
         q.StartCoroutine(q.Tick());
         a.onFirstUpdate = [&p] { p.gameObject().SetActive(false); };
     },
     Join({"A.Awake", "A.OnEnable", "P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "Q.tick",
           "frame", "A.Start", "P.Start", "Q.Start", "A.FixedUpdate", "P.FixedUpdate", "Q.FixedUpdate",
           "A.Update", "P.OnDisable", "Q.OnDisable", "A.LateUpdate", "end"},
          kIdleFrame)},
};

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessRunner::ResetRuntime(); }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }
    HeadlessRunner runner;
};

TEST_F(GameLoopTest, HooksRunInTheExpectedOrder)
{
    int frameHook = GameLoop::AddHook(GameLoop::Stage::Input, [] { hooks.push_back("frame"); });
    int endHook = GameLoop::AddHook(GameLoop::Stage::AfterFrame, [] { hooks.push_back("end"); });
    for (const HookCase& c : kHookCases) {
        HeadlessRunner::ResetRuntime();
        hooks.clear();
        c.setup();
        runner.Step(2);
        EXPECT_EQ(hooks, c.expected) << c.name;
    }
    GameLoop::RemoveHook(frameHook);
    GameLoop::RemoveHook(endHook);
}

TEST_F(GameLoopTest, FixedStepsFollowScaledTimeWithACap)
{
    int steps = 0;
    int hook = GameLoop::AddHook(GameLoop::Stage::AfterFixedStep, [&steps] { ++steps; });
    HeadlessRunner slow(1.0f / 30.0f);
    slow.Step(3);
    EXPECT_EQ(steps, 6);
    Time::timeScale = 0.5f;
    slow.Step(4);
    EXPECT_EQ(steps, 10);
    Time::timeScale = 0.0f;
    slow.Step(5);
    EXPECT_EQ(steps, 10) << "no physics while paused";
    EXPECT_NEAR(Time::unscaledTime, 12.0f / 30.0f, 1e-5f);
    Time::timeScale = 1.0f;
    HeadlessRunner stall(1.0f);
    stall.Step(1);
    EXPECT_EQ(steps, 10 + GameLoop::maxFixedStepsPerFrame) << "a long frame is capped";
    GameLoop::RemoveHook(hook);
}

#ifdef __SANITIZE_ADDRESS__
constexpr int kSteadyFrames = 2000;  // the sanitizers slow every frame several times over
#else
constexpr int kSteadyFrames = 10000;
#endif

class Busy : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    Routine Spin()
    {
        for (;;) {
            co_await WaitSeconds(0.05f);
            co_await NextFrame();
            co_await WaitRealtime(0.02f);
        }
    }
};

TEST_F(GameLoopTest, SteadyFramesAllocateNothing)
{
    std::vector<Busy*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(&GameObject::Create("Busy" + std::to_string(i)).AddComponent<Busy>());
    for (int i = 0; i < 500; ++i) objects[static_cast<size_t>(i)]->StartCoroutine(objects[static_cast<size_t>(i)]->Spin());
    int callbacks = 0;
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
    runner.Step(120);
    testing::AllocationCounter::count = 0;
    testing::AllocationCounter::counting = true;
    runner.Step(kSteadyFrames);
    testing::AllocationCounter::counting = false;
    EXPECT_EQ(testing::AllocationCounter::count.load(), 0u);
    EXPECT_EQ(Routines::Count(), 500u);
    EXPECT_EQ(WTween::ActiveCount(), 500);
    EXPECT_EQ(objects[999]->updates, 120 + kSteadyFrames);
    EXPECT_GT(callbacks, kSteadyFrames / 10);
}

} // namespace
} // namespace dh

/*
 * Pins down the order in which the game loop calls component hooks, and how many fixed steps a
 * frame runs. Components append "object.hook" to the shared hooks list, while two loop hooks add
 * "frame" and "end" as markers. Each HookCase builds a small scene, two frames are stepped, and
 * the whole list is compared with the expected one. The second test counts fixed steps through a
 * loop hook at several time scales.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/loop/GameLoop.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/routine/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"

namespace dh {
namespace {

// Shared by all components and markers here, so it must be cleared before each case.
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
        // The exchange empties the member before the call, so the action runs in the first Update
        // and not again in later frames.
        if (auto action = std::exchange(onFirstUpdate, nullptr)) action();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    // Never finishes by itself; it logs once per resume, so a missing "tick" shows that the
    // coroutine was stopped.
    Routine Tick()
    {
        for (;;) {
            Log("tick");
            co_await NextFrame();
        }
    }
};

// Types with only some of the hooks: the loop leaves out the calls a type does not have.
class StartOnly : public Component {
public:
    void Start() override { hooks.push_back(gameObject().name + ".Start"); }
};

class Switcher : public Component {
public:
    GameObject* target = nullptr;
    void FixedUpdate() override
    {
        hooks.push_back(gameObject().name + ".FixedUpdate");
        // Clears the target before activating it, so the switch happens once.
        if (target) std::exchange(target, nullptr)->SetActive(true);
    }
};

// Declares no hook of its own. The loop must still find the FixedUpdate it inherits.
class FixedFromItsBase : public Switcher {};

Recorder& Make(const char* name, GameObject* parent = nullptr, bool active = true)
{
    // The active state is set before the component is added, so an inactive object gets no Awake
    // or OnEnable until it is switched on.
    GameObject& object = GameObject::Create(name, parent);
    object.SetActive(active);
    return object.AddComponent<Recorder>();
}

struct HookCase {
    const char* name;
    // A plain function pointer, so the setup lambdas cannot capture anything.
    void (*setup)();
    std::vector<std::string> expected;
};

const std::vector<std::string> kIdleFrame{"frame", "A.FixedUpdate", "A.Update", "A.LateUpdate", "end"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In the first case B is made during A.Update: its Awake and OnEnable run at once, but Start and
// the frame hooks wait for the next frame, so B has no LateUpdate in frame one.
const HookCase kHookCases[] = {
    {"creation in a callback",
     [] { Make("A").onFirstUpdate = [] { Make("B"); }; },
     {"A.Awake", "A.OnEnable",
      "frame", "A.Start", "A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "end",
      "frame", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "end"}},
    {"activation during a callback",
     [] {
         // C is created before A. Though it wakes later, it comes before A in the second frame:
         // order follows creation, not activation.
         Recorder& c = Make("C", nullptr, false);
         Make("A").onFirstUpdate = [&c] { c.gameObject().SetActive(true); };
     },
     {"A.Awake", "A.OnEnable",
      "frame", "A.Start", "A.FixedUpdate", "A.Update", "C.Awake", "C.OnEnable", "A.LateUpdate", "end",
      "frame", "C.Start", "C.FixedUpdate", "A.FixedUpdate", "C.Update", "A.Update", "C.LateUpdate", "A.LateUpdate", "end"}},
    {"a start-only component switched on during the fixed pass starts in it, in order",
     [] {
         // S, B and C are created in that order. S switches B on during the fixed pass, and
         // B.Start runs at B's own place, before C.FixedUpdate.
         Switcher& s = GameObject::Create("S").AddComponent<Switcher>();
         GameObject& b = GameObject::Create("B");
         b.SetActive(false);
         b.AddComponent<StartOnly>();
         s.target = &b;
         GameObject::Create("C").AddComponent<FixedFromItsBase>();
     },
     {"frame", "S.FixedUpdate", "B.Start", "C.FixedUpdate", "end", "frame", "S.FixedUpdate", "C.FixedUpdate", "end"}},
    {"destroy during iteration",
     [] {
         Recorder& a = Make("A");
         Recorder& b = Make("B");
         // B loses its Update and LateUpdate at once, but OnDisable and OnDestroy come after
         // A.LateUpdate, before "end".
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
         // Disabling P disables its child Q inside the same call. Q's coroutine ticked once when
         // started and must not tick again.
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
    // Both markers are added once, before the resets in the loop, and are expected in each case,
    // so they have to survive ResetRuntime. That is also why they are removed by hand at the end.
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
    // Three frames of 1/30 s with steps of 1/60 s give 6 steps. At half speed each frame covers
    // 1/60 s, so four more frames add 4.
    EXPECT_EQ(steps, 6);
    Time::timeScale = 0.5f;
    slow.Step(4);
    EXPECT_EQ(steps, 10);
    Time::timeScale = 0.0f;
    slow.Step(5);
    EXPECT_EQ(steps, 10) << "no physics while paused";
    // Unscaled time goes on while paused: 3 + 4 + 5 = 12 frames.
    EXPECT_NEAR(Time::unscaledTime, 12.0f / 30.0f, 1e-5f);
    Time::timeScale = 1.0f;
    // One frame of a full second would need 60 steps, so the cap decides the count.
    HeadlessRunner stall(1.0f);
    stall.Step(1);
    EXPECT_EQ(steps, 10 + GameLoop::maxFixedStepsPerFrame) << "a long frame is capped";
    // The hook refers to the local counter, so it must go before the test returns.
    GameLoop::RemoveHook(hook);
}

} // namespace
} // namespace dh

#pragma once
#include <functional>

namespace dh {

// One frame: input; fixed steps from an accumulator of scaled time (FixedUpdate, each
// scene's services such as the physics step with its callbacks, then AfterFixedStep
// hooks); Start and Update; routines; tweens; LateUpdate; each scene's AfterLateUpdate
// (visibility); render; end-of-frame hooks; destroys; after-frame hooks (scene switches).
// Systems plug into the stages instead of being called from here by name.
class GameLoop {
public:
    enum class Stage { Input, AfterFixedStep, Routines, Tweens, Render, EndOfFrame, AfterFrame, Count };
    using Hook = std::function<void()>;

    static int AddHook(Stage stage, Hook hook);
    static void RemoveHook(int id);

    static void RunFrame(float unscaledDeltaTime);
    // Delivers OnApplicationFocus to every active component.
    static void SendFocus(bool focused);

    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }
    // Forgets the accumulator and the quit request (tests, a fresh run).
    static void Reset();

    static int maxFixedStepsPerFrame;

private:
    static void RunHooks(Stage stage);
    static bool quitRequested;
};

} // namespace dh

#pragma once

namespace dh {

// Steps the frame loop with a fixed frame time as fast as the machine allows: unscaled
// time, real-time waits and tweens advance by exactly that time each frame, and scene
// preparation is awaited in the frame it was asked for, so a run is the same anywhere.
class HeadlessRunner {
public:
    explicit HeadlessRunner(float frameTime = 1.0f / 60.0f);

    void Step(int frames = 1) const;
    // Frames until at least seconds of unscaled time have passed.
    void StepSeconds(float seconds) const;

    // Forgets every scene, routine, tween, input state and the clock (tests, a fresh run).
    static void ResetRuntime();

    float frameTime;
};

} // namespace dh

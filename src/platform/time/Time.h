#pragma once

namespace dh {

// Frame timing as game code reads it. The frame loop is the only writer.
class Time {
public:
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    static float deltaTime;             // scaled frame time (0 while paused)
    static float unscaledDeltaTime;     // real frame time (virtual in headless runs)
    static float fixedDeltaTime;        // the physics step
    static float timeScale;             // 0 pauses the game; interface motions run on
    static float time;                  // scaled time since start
    static float unscaledTime;          // unscaled time since start
    static float fixedTime;             // scaled time at the current fixed step
    static double realtimeSinceStartup; // unscaled time since start, as a double
    static int frameCount;
    static int targetFrameRate;
    static bool inFixedStep;            // true while FixedUpdate and physics run

    static void Reset();
};

} // namespace dh

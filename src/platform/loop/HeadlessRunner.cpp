/*
 * Drives GameLoop with one constant frame time and clears the runtime's static state between runs.
 * Constructing a runner sets a static SceneManager flag, so its effect isn't limited to that
 * object. Stepping ends early once a quit is requested.
 */
#include "platform/loop/HeadlessRunner.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/loop/GameLoop.h"
#include "platform/routine/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"

namespace dh {

HeadlessRunner::HeadlessRunner(float frameTimeSeconds) : frameTime(frameTimeSeconds)
{
    SceneManager::waitForBackgroundLoads = true;
}

void HeadlessRunner::Step(int frames) const
{
    for (int i = 0; i < frames && !GameLoop::QuitRequested(); ++i) GameLoop::RunFrame(frameTime);
}

void HeadlessRunner::StepSeconds(float seconds) const
{
    // The small subtraction absorbs float error before rounding up: a quotient of 6.00001 gives 6
    // frames, not 7.
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
}

void HeadlessRunner::ResetRuntime()
{
    SceneManager::Reset();
    Routines::Reset();
    WTween::Reset();
    Input::Reset();
    GameLoop::Reset();
    Time::Reset();
}

} // namespace dh

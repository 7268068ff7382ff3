/*
 * Holds the shared frame-timing values and puts them back to their starting state. Reset repeats
 * the initialisers by hand, so a new or changed default has to be written in both places.
 */
#include "platform/time/Time.h"

namespace dh {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = Time::kFixedDeltaTime;
float Time::timeScale = 1.0f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::fixedTime = 0.0f;
double Time::realtimeSinceStartup = 0.0;
int Time::frameCount = 0;
int Time::targetFrameRate = 60;
bool Time::inFixedStep = false;

void Time::Reset()
{
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = kFixedDeltaTime;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = 0.0f;
    realtimeSinceStartup = 0.0;
    frameCount = 0;
    targetFrameRate = 60;
    inFixedStep = false;
}

} // namespace dh

#pragma once
#include <functional>

#include "platform/routine/Routine.h"

namespace dh {

// Runs an action after a delay of game time, on an object that survives scene changes:
// the progress store's object when there is one, else a kept object of its own.
class DelayedCall {
public:
    static RoutineHandle Call(std::function<void()> action, float delay);

private:
    static Routine Wait(std::function<void()> action, float delay);
};

} // namespace dh

#pragma once
#include <cstddef>

#include "platform/routine/Routine.h"

namespace dh {

// Runs every started routine at the moment its wait ends. The frame loop drives it:
// RunFixedStep after each physics step, RunFrame after Update, RunEndOfFrame after render.
// Components start routines through Component::StartCoroutine.
class Routines {
public:
    // Takes the routine over: its frame is freed when it ends or is stopped.
    static RoutineHandle Start(Component& owner, Routine&& routine);
    // The caller keeps the routine; stopping leaves its frame for a later Start, which
    // resumes it where it stopped.
    static RoutineHandle Start(Component& owner, Routine& routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(Component& owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();

    // Stops everything (tests, a fresh run).
    static void Reset();

    // Plumbing for Routine.
    static uint64_t CurrentPass();
    static RoutineHandle HandleOf(Routine::Frame frame);
    static void Forget(Routine::Frame frame);

private:
    static RoutineHandle Register(Component& owner, Routine::Frame frame, bool owned);
    static void Finish(uint32_t slot);
    static void Resume(uint32_t slot);
    static void ResumeWaitingFor(RoutineHandle child);
    static void RunPass(RoutineWait::Kind stage);
};

} // namespace dh

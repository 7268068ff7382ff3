/*
 * Keeps started coroutines in a slot pool, lists their handles in start order, and resumes a
 * coroutine when its recorded wait is over. Start registers a frame and runs it at once up to its
 * first suspension. An awaited object calls Suspend, which writes the wait into the promise; the
 * three Run calls then go through RunPass, which tests those waits for its stage. Stop, Drop and a
 * normal end meet in Finish, which gives back the slot and, if the scheduler owns the frame,
 * destroys it. A frame that is executing is only marked, and Resume finishes it once control
 * returns.
 */
#include "platform/routine/Routines.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/routine/HandlePool.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace dh {

namespace {

struct Entry {
    Routine::Frame frame;
    Component* owner = nullptr;
    bool owned = false;          // the scheduler frees the frame
    bool stopRequested = false;  // stopped while resuming: finish once it suspends
};

struct State {
    HandlePool<Entry> entries;
    std::vector<RoutineHandle> order;  // start order
    uint64_t pass = 1;
};

// Never destroyed, like the scenes whose teardown stops routines.
State& S()
{
    static State& state = *new State;
    return state;
}

// Repeated subtraction can leave a tiny positive rest: five steps of 0.02 off 0.1 may not reach
// exactly 0. The margin ends such a wait on the fifth step instead of the sixth.
constexpr float kTimeEpsilon = 1e-5f;

Entry* Find(RoutineHandle handle)
{
    return S().entries.Find(handle.slot, handle.generation);
}

} // namespace

// Clearing the promise's slot makes a kept routine startable again, and clearing its wait drops
// what was left of it: started again, it goes on past that wait at once.
void Routines::Finish(uint32_t slot)
{
    State& s = S();
    Entry& e = *s.entries.Live(slot);
    Routine::Frame frame = e.frame;
    frame.promise().slot = UINT32_MAX;
    frame.promise().wait = {};
    if (e.owner) --e.owner->runningRoutines;
    // Read before Release, which resets the entry. The frame is destroyed last, so destructors of
    // its locals meet a pool that no longer lists it.
    bool owned = e.owned;
    s.entries.Release(slot);
    if (owned) frame.destroy();
}

void Routines::Resume(uint32_t slot)
{
    Routine::Frame frame = S().entries.Live(slot)->frame;
    frame.promise().wait = {};
    frame.promise().running = true;
    frame.resume();
    frame.promise().running = false;
    // The body may have asked for its own stop while it ran. Stop could only set the flag then, so
    // it is honoured here.
    if (!frame.done() && !S().entries.Live(slot)->stopRequested) return;
    // Taken before Finish moves the generation on; a waiting parent stored this handle.
    RoutineHandle ended{slot, S().entries.Generation(slot)};
    bool finished = frame.done();
    Finish(slot);
    // The parent of a stopped child is not woken here; the next RunFrame finds the child gone and
    // resumes it.
    if (finished) ResumeWaitingFor(ended);
}

// A routine that awaited a child goes on in the same moment the child ends.
void Routines::ResumeWaitingFor(RoutineHandle child)
{
    State& s = S();
    for (size_t i = 0; i < s.order.size(); ++i) {
        Entry* e = Find(s.order[i]);
        // A parent whose child ends during its very first run is still running here; ChildAwaiter
        // then sees the child has ended and does not suspend.
        if (!e || e->frame.promise().running) continue;
        const RoutineWait& w = e->frame.promise().wait;
        if (w.kind == RoutineWait::Kind::Child && w.child == child) {
            Resume(s.order[i].slot);
            return;
        }
    }
}

RoutineHandle Routines::Register(Component& owner, Routine::Frame frame, bool owned)
{
    State& s = S();
    const uint32_t slot = s.entries.Acquire();
    Entry& e = *s.entries.Live(slot);
    e.frame = frame;
    e.owner = &owner;
    e.owned = owned;
    e.stopRequested = false;
    ++owner.runningRoutines;
    frame.promise().slot = slot;
    RoutineHandle handle{slot, s.entries.Generation(slot)};
    s.order.push_back(handle);
    // Runs the body up to its first wait before the caller gets the handle. A routine that ends
    // within this call yields an empty handle.
    Resume(slot);
    return Find(handle) ? handle : RoutineHandle{};
}

namespace {

bool CanStartOn(Component& owner)
{
    if (owner.CanRunRoutines()) return true;
    Log::Warning("routine not started: " + owner.gameObject().Path() + " is inactive");
    return false;
}

bool Due(const RoutineWait& w, RoutineWait::Kind stage, uint64_t pass)
{
    using Kind = RoutineWait::Kind;
    switch (w.kind) {
    case Kind::FixedStep:
    case Kind::EndOfFrame:
        // Compared by pass, as one frame can hold several physics steps. A wait begun during pass
        // 8 is due from pass 9 on, at its own stage.
        return w.kind == stage && w.pass < pass;
    case Kind::NextFrame:
        return stage == Kind::NextFrame && w.frame < Time::frameCount;
    case Kind::Until:
        // The frame test comes first, so the predicate is not called in the frame where the wait
        // began.
        return stage == Kind::NextFrame && w.frame < Time::frameCount && w.until(w.untilState);
    case Kind::Child:
        return stage == Kind::NextFrame && !Routines::IsRunning(w.child);
    default:
        return false;
    }
}

// Counts the frame's time off timed waits; true when the wait is over.
bool TimeUp(RoutineWait& w)
{
    // The starting frame does not count. With 0.02 a frame, 0.05 seconds begun in frame 10 leave
    // 0.03, 0.01 and -0.01, so the wait ends in frame 13.
    if (w.frame >= Time::frameCount) return false;
    w.remaining -= w.kind == RoutineWait::Kind::Seconds ? Time::deltaTime : Time::unscaledDeltaTime;
    return w.remaining <= kTimeEpsilon;
}

} // namespace

void Routines::RunPass(RoutineWait::Kind stage)
{
    State& s = S();
    uint64_t pass = ++s.pass;
    // Routines started during the pass wait for a later one.
    size_t count = s.order.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because resumed code can start routines and make the vector reallocate.
        RoutineHandle h = s.order[i];
        Entry* e = Find(h);
        if (!e || e->frame.promise().running) continue;
        RoutineWait& w = e->frame.promise().wait;
        bool timed = w.kind == RoutineWait::Kind::Seconds || w.kind == RoutineWait::Kind::Realtime;
        // TimeUp subtracts time as it tests, so the stage is checked first; otherwise the physics
        // and end-of-frame passes would count the same frame again.
        bool due = timed ? stage == RoutineWait::Kind::NextFrame && TimeUp(w) : Due(w, stage, pass);
        if (due) Resume(h.slot);
    }
    std::erase_if(s.order, [](RoutineHandle h) { return !Find(h); });
}

void Routine::promise_type::unhandled_exception()
{
    // Returning from here leads to the final suspension, so Resume sees a done frame and wakes a
    // waiting parent as after a normal end.
    Log::Error("a routine threw; it ends here");
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        Drop();
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Routine::~Routine() { Drop(); }

void Routine::Drop()
{
    if (!frame) return;
    Frame dropped = std::exchange(frame, {});
    // The scheduler still holds a started frame, so it has to take the entry out itself.
    if (dropped.promise().slot != UINT32_MAX) {
        Routines::Forget(dropped);
        return;
    }
    dropped.destroy();
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Routine::Frame waiting)
{
    uint32_t slot = waiting.promise().slot;
    const Entry* entry = S().entries.Live(slot);
    Component* owner = entry ? entry->owner : nullptr;
    if (!owner) return false;
    started = Routines::Start(*owner, std::move(child));
    // False lets the parent go on without suspending: the child was refused or already ended in
    // its first run.
    if (!Routines::IsRunning(started)) return false;
    routine_detail::Suspend(waiting, RoutineWait::Kind::Child);
    waiting.promise().wait.child = started;
    return true;
}

void routine_detail::Suspend(Routine::Frame frame, RoutineWait::Kind kind, float seconds)
{
    RoutineWait& w = frame.promise().wait;
    w = {};
    w.kind = kind;
    w.remaining = seconds;
    w.frame = Time::frameCount;
    w.pass = Routines::CurrentPass();
}

RoutineHandle Routines::Start(Component& owner, Routine&& routine)
{
    // When refused, the frame stays with the caller's Routine, since Release is not reached.
    if (!routine.IsValid() || routine.IsDone() || !CanStartOn(owner)) return {};
    if (routine.IsRunning()) return HandleOf(routine.Peek());
    return Register(owner, routine.Release(), true);
}

RoutineHandle Routines::Start(Component& owner, Routine& routine)
{
    if (!routine.IsValid() || routine.IsDone()) return {};
    Routine::Frame frame = routine.Peek();
    if (routine.IsRunning()) return HandleOf(frame);
    if (!CanStartOn(owner)) return {};
    return Register(owner, frame, false);
}

void Routines::Stop(RoutineHandle handle)
{
    Entry* e = Find(handle);
    if (!e) return;
    if (e->frame.promise().running) {
        e->stopRequested = true;
        return;
    }
    Finish(handle.slot);
}

void Routines::StopAll(Component& owner)
{
    // Spares the scan of the whole list for components that run nothing.
    if (owner.runningRoutines == 0) return;
    State& s = S();
    for (size_t i = 0; i < s.order.size(); ++i) {
        Entry* e = Find(s.order[i]);
        if (e && e->owner == &owner) Stop(s.order[i]);
    }
}

bool Routines::IsRunning(RoutineHandle handle)
{
    Entry* e = Find(handle);
    return e && !e->stopRequested;
}

size_t Routines::Count()
{
    size_t live = 0;
    for (RoutineHandle h : S().order) live += IsRunning(h) ? 1 : 0;
    return live;
}

void Routines::RunFixedStep() { RunPass(RoutineWait::Kind::FixedStep); }
void Routines::RunFrame() { RunPass(RoutineWait::Kind::NextFrame); }
void Routines::RunEndOfFrame() { RunPass(RoutineWait::Kind::EndOfFrame); }

uint64_t Routines::CurrentPass() { return S().pass; }

RoutineHandle Routines::HandleOf(Routine::Frame frame)
{
    uint32_t slot = frame.promise().slot;
    if (!S().entries.Live(slot)) return {};
    return {slot, S().entries.Generation(slot)};
}

void Routines::Forget(Routine::Frame frame)
{
    uint32_t slot = frame.promise().slot;
    Entry& e = *S().entries.Live(slot);
    // Dropped by its keeper while it runs: the scheduler frees it once it suspends.
    e.owned = true;
    if (frame.promise().running) {
        e.stopRequested = true;
        return;
    }
    // With owned now set, Finish also destroys the frame.
    Finish(slot);
}

void Routines::Reset()
{
    State& s = S();
    for (RoutineHandle h : s.order) {
        if (Find(h)) Finish(h.slot);
    }
    s.order.clear();
}

} // namespace dh

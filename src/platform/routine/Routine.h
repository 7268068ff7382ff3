#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace dh {

class Component;

// Names one started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : uint8_t { None, Seconds, Realtime, NextFrame, FixedStep, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    float remaining = 0.0f;
    int frame = 0;       // frame in which the wait began
    uint64_t pass = 0;   // scheduler pass during which it began
    bool (*until)(const void*) = nullptr;
    const void* untilState = nullptr;
    RoutineHandle child;
};

// A timed routine: a C++20 coroutine run by a component (Component::StartCoroutine).
// Make routines from member functions or free functions taking their arguments by value:
// a coroutine lambda's captures die with the lambda object while the routine still runs.
// Whoever holds the Routine owns its frame: start it by reference to keep it (a stopped
// kept routine started again resumes where it stopped), or move it in to hand it over.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        uint32_t slot = UINT32_MAX;  // scheduler slot while started
        bool running = false;        // inside resume()

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class Awaitable> Awaitable&& await_transform(Awaitable&& awaitable) noexcept
        {
            return std::forward<Awaitable>(awaitable);
        }
        // co_await of another routine: it runs on the same owner and this one waits for it.
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child) noexcept;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Frame made) : frame(made) {}
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(frame); }
    bool IsDone() const { return frame && frame.done(); }
    bool IsRunning() const { return frame && frame.promise().slot != UINT32_MAX; }
    // Hands the frame over (the scheduler takes it when a routine is moved in).
    Frame Release() { return std::exchange(frame, {}); }
    Frame Peek() const { return frame; }

private:
    void Drop();
    Frame frame;
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Frame waiting);
    void await_resume() const noexcept {}
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) noexcept
{
    return ChildAwaiter{std::move(child), {}};
}

namespace routine_detail {
void Suspend(Routine::Frame frame, RoutineWait::Kind kind, float seconds = 0.0f);
}

// Game time: stands still while the time scale is 0.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const { routine_detail::Suspend(frame, RoutineWait::Kind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// Unscaled time: runs on while the game is paused (virtual in headless runs).
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const { routine_detail::Suspend(frame, RoutineWait::Kind::Realtime, seconds); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const { routine_detail::Suspend(frame, RoutineWait::Kind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const { routine_detail::Suspend(frame, RoutineWait::Kind::FixedStep); }
    void await_resume() const noexcept {}
};

// Resumes once this frame has rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const { routine_detail::Suspend(frame, RoutineWait::Kind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Checked once a frame after Update, from the next frame on.
template <class Predicate> struct WaitUntil {
    Predicate predicate;
    explicit WaitUntil(Predicate p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame)
    {
        routine_detail::Suspend(frame, RoutineWait::Kind::Until);
        frame.promise().wait.until = [](const void* state) { return static_cast<bool>((*static_cast<const Predicate*>(state))()); };
        frame.promise().wait.untilState = &predicate;
    }
    void await_resume() const noexcept {}
};

} // namespace dh

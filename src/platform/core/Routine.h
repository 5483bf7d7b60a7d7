#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace eng {

class Component;
struct RoutineStack;

enum class WaitKind { None, NextFrame, Seconds, Until, EndOfFrame, PhysicsStep };

// What a suspended routine waits for. Made by the Wait:: functions and awaited with co_await.
struct WaitFor {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> handle) {
        Suspend(handle.promise().stack, handle);
    }
    void await_resume() const noexcept {}

private:
    void Suspend(RoutineStack* stack, coro::coroutine_handle<> handle);
};

// Where a wait ends. The frame-stage ones (NextFrame, Seconds, Until) resume after Update and
// the timed calls, and never in the frame the wait began.
namespace Wait {
WaitFor NextFrame();
// The first frame whose game time reaches the wait's start plus the seconds.
WaitFor Seconds(double seconds);
// After the render slot of this frame (of the next one when waited for at the end of a frame).
WaitFor EndOfFrame();
// After the trigger callbacks of the next physics step.
WaitFor PhysicsStep();
// The first frame whose check finds the predicate true.
WaitFor Until(std::function<bool()> predicate);
}  // namespace Wait

// A stepped routine: a C++20 coroutine run by the engine across frames. Start it with
// Component::StartRoutine; co_await a Wait:: value or another Routine (which then runs nested
// and resumes this one when it returns). Write routines as member functions or capture-less
// lambdas: the coroutine keeps its parameters, not a lambda's captures.
//
// A routine hands control to a nested one, and a nested one back to its parent, by
// suspending with the next one named in its stack's `leaf`; the engine resumes that one in
// the same call. Awaiters that returned the next handle instead would need the compiler to
// emit guaranteed tail calls, which WebAssembly without its tail-call extension lacks.
class Routine {
public:
    struct promise_type {
        RoutineStack* stack = nullptr;
        coro::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle handle() const { return handle_; }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

// The bookkeeping of one started routine and the routines nested in it.
struct RoutineStack {
    static uint64_t NextSequence();
    Ref<Component> owner;
    std::string name;
    Routine::Handle top;
    // The routine of the stack to resume: the innermost one, or the one control passes to.
    coro::coroutine_handle<> leaf;
    // Set when a routine suspended to pass control to `leaf` rather than to wait.
    bool handOver = false;
    WaitFor wait;
    double waitStart = 0.0;
    long long waitFrame = 0;
    // Order of suspensions: a stage resumes only the waits made before it began.
    uint64_t waitSequence = 0;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace eng

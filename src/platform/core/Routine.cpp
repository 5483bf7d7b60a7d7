/*
 * Moves control between the nested coroutines of one RoutineStack without resuming any of them
 * here: each suspension records in the stack what comes next. A wait stores its condition and its
 * start, an awaited routine names itself in `leaf`, and a finished one names its parent there or
 * marks the stack done. `handOver` tells a pass of control from a real wait.
 */
#include "platform/core/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/Time.h"

namespace eng {

void WaitFor::Suspend(RoutineStack* stack, coro::coroutine_handle<> handle) {
    stack->wait = *this;
    stack->waitStart = Time::Now();
    stack->waitFrame = Time::FrameCount();
    stack->leaf = handle;
    stack->waitSequence = RoutineStack::NextSequence();
}

uint64_t RoutineStack::NextSequence() {
    // Shared by all stacks and raised before it is returned, so the first wait gets 1 and a stack
    // that has not waited yet, at 0, sorts before it.
    static uint64_t sequence = 0;
    return ++sequence;
}

namespace Wait {
WaitFor NextFrame() { return WaitFor{WaitKind::NextFrame, 0.0, {}}; }
WaitFor Seconds(double seconds) { return WaitFor{WaitKind::Seconds, seconds, {}}; }
WaitFor EndOfFrame() { return WaitFor{WaitKind::EndOfFrame, 0.0, {}}; }
WaitFor PhysicsStep() { return WaitFor{WaitKind::PhysicsStep, 0.0, {}}; }
WaitFor Until(std::function<bool()> predicate) { return WaitFor{WaitKind::Until, 0.0, std::move(predicate)}; }
}  // namespace Wait

void Routine::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // Only a routine awaited by another has a continuation; the top one has none, so its end is
    // the end of the whole stack.
    if (p.continuation) {
        p.stack->leaf = p.continuation;
        p.stack->handOver = true;
        return;
    }
    p.stack->done = true;
}

void Routine::promise_type::unhandled_exception() {
    // A routine that throws is a programming error; stop loudly rather than run on half-done.
    std::fprintf(stderr, "fatal: exception escaped a stepped routine\n");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is freed first; the other side is then emptied, or both
        // destructors would destroy the same frame.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The child has no stack until now, and needs the parent's before it runs, because its first
    // wait records itself there.
    child.stack = parent.promise().stack;
    child.continuation = parent;
    child.stack->leaf = handle_;
    child.stack->handOver = true;
}

}  // namespace eng

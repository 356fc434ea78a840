/*
 * Runs coroutines and timed calls from one list of shared states, where a live routine has a
 * non-empty stack and a timed call an empty one. Start runs a routine up to its first wait; a
 * co_await notes in the state what it waits for, and Resume, given a kind of wait, goes on with
 * the states that are due. Stop marks a state as over, but it stays in the list until the next
 * Resume for steps.
 */
#include "engine/Routines.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

Wait Seconds(float seconds) {
    // 0.1f * 60 is a hair over 6: without the slack it would wait a seventh step.
    constexpr double kSlack = 1e-3;
    const auto steps = static_cast<std::int64_t>(std::ceil(double{seconds} * kStepsPerSecond - kSlack));
    return {Wait::Kind::Steps, std::max<std::int64_t>(steps, 1)};
}

Routine::promise_type::Waiting Routine::promise_type::await_transform(Wait wait) const {
    state->waitsFor = wait.kind;
    state->dueFrame = wait.kind == Wait::Kind::Steps ? FrameCount() + wait.steps : 0;
    state->isWaiting = true;
    return {};
}

Routine::promise_type::Calling Routine::promise_type::await_transform(Routine inner) const {
    // Copied first, since the move empties inner. isWaiting stays false, so the loop in Run goes
    // on with the inner routine in the same step.
    const Frame frame = inner.m_frame;
    state->stack.push_back(std::move(inner));
    return {{}, frame};
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->isOver;
}

void RoutineHandle::Stop() {
    if (const auto state = m_state.lock()) Routines::Stop(*state);
}

std::shared_ptr<RoutineState> Routines::Add(Component& owner) {
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    ++owner.m_routineCount;
    m_states.push_back(state);
    return state;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto state = Add(owner);
    state->stack.push_back(std::move(routine));
    Run(*state);
    return RoutineHandle(state);
}

RoutineHandle Routines::Schedule(Component& owner, float seconds, Action call) {
    const auto state = Add(owner);
    state->timedCall = std::move(call);
    state->dueFrame = FrameCount() + Seconds(seconds).steps;
    return RoutineHandle(state);
}

void Routines::Resume(Wait::Kind kind) {
    // Once a step is enough.
    if (kind == Wait::Kind::Steps) std::erase_if(m_states, [](const auto& state) { return state->isOver; });
    const std::int64_t frame = FrameCount();
    // Collected beforehand, so what is started during this pass is not resumed by it.
    m_due.clear();
    for (const auto& state : m_states) {
        if (state->waitsFor == kind && state->dueFrame <= frame) m_due.push_back(state.get());
    }
    for (RoutineState* state : m_due) {
        if (state->isOver) continue;
        if (!state->stack.empty()) {
            Run(*state);
            continue;
        }
        // Moved out first, because Stop clears timedCall. The handle no longer reads as running
        // when the call is made.
        Action call = std::move(state->timedCall);
        Stop(*state);
        RunOnce(call);
    }
}

void Routines::Run(RoutineState& state) {
    state.isWaiting = false;
    state.isExecuting = true;
    std::exception_ptr error;
    while (!state.isWaiting && !state.isOver) {
        const Routine::Frame frame = state.stack.back().m_frame;
        if (!frame.done()) {
            frame.promise().state = &state;
            frame.resume();
        } else if (state.stack.size() > 1) {
            // Kept alive while its caller wakes up and looks at how it ended.
            const Routine finished = std::move(state.stack.back());
            state.stack.pop_back();
            state.stack.back().m_frame.resume();
        } else {
            // The outermost routine has ended. Its error is taken before the frames go, and thrown
            // on once they are released.
            error = frame.promise().error;
            Stop(state);
        }
    }
    state.isExecuting = false;
    if (state.isOver) ReleaseFrames(state);
    if (error) std::rethrow_exception(error);
}

void Routines::Stop(RoutineState& state) {
    if (state.isOver) return;
    state.isOver = true;
    state.timedCall = nullptr;
    --state.owner->m_routineCount;
    // A frame cannot be destroyed while it runs, so a routine that stops itself is released by Run
    // when it next suspends.
    if (!state.isExecuting) ReleaseFrames(state);
}

// Innermost first, so a called routine's locals go before its caller's.
void Routines::ReleaseFrames(RoutineState& state) {
    while (!state.stack.empty()) state.stack.pop_back();
}

void Routines::StopRoutinesOf(const Component& owner) {
    StopAllOf(owner, false);
}

void Routines::CancelTimedCallsOf(const Component& owner) {
    StopAllOf(owner, true);
}

void Routines::StopAllOf(const Component& owner, bool timedCalls) {
    // By index: the destructor of a stopped routine's local may start another.
    for (std::size_t i = 0; i < m_states.size() && owner.m_routineCount > 0; ++i) {
        RoutineState& state = *m_states[i];
        // Finished routines have an empty stack too, but Stop returns at once for them.
        if (state.owner == &owner && state.stack.empty() == timedCalls) Stop(state);
    }
}

}  // namespace engine

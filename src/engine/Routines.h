#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {

class Component;

/// One started routine or timed call.
struct RoutineState {
    Component* owner = nullptr;
    std::vector<Routine> stack;  ///< The routine, then those it is waiting inside of. Empty for a timed call.
    Action timedCall;
    Wait::Kind waitsFor = Wait::Kind::Steps;
    std::int64_t dueFrame = 0;
    bool isWaiting = false;
    bool isExecuting = false;
    bool isOver = false;
};

/// The routines and timed calls of a scene, resumed in the order they were started.
class Routines {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle Schedule(Component& owner, float seconds, Action call);

    /// Resumes everything that is due and was already waiting for that kind of moment when the call began.
    void Resume(Wait::Kind kind);

    static void Stop(RoutineState& state);
    void StopRoutinesOf(const Component& owner);
    void CancelTimedCallsOf(const Component& owner);

private:
    std::shared_ptr<RoutineState> Add(Component& owner);
    void StopAllOf(const Component& owner, bool timedCalls);
    static void Run(RoutineState& state);
    static void ReleaseFrames(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_states;
    std::vector<RoutineState*> m_due;
};

}  // namespace engine

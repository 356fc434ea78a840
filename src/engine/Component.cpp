/*
 * Turns changes of the enabled flag, the node's activity and resting into places in the scene's
 * lists and calls of the hooks, and passes routines and timed calls on to the scene's `Routines`.
 * It also keeps the chain of static resets that is run when a scene unloads.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Routines.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Must be null before any dynamic initialisation: entries link themselves in from constructors of
// statics, whose order between source files is not fixed.
constinit const ResetOnUnload* firstReset = nullptr;

}  // namespace

const std::shared_ptr<Life>& Component::GetLife() const {
    return m_node->GetLife();
}

void Component::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    Synchronize();
}

void Component::SetResting(bool resting) {
    // The exchange stands first so that the flag is recorded even when the component is not
    // running or has not started.
    if (std::exchange(m_isResting, resting) == resting || !m_isRunning || !m_hasStarted) return;
    if (resting) {
        m_node->GetScene().Delist(*this);
    } else {
        m_node->GetScene().Enlist(*this);
    }
}

void Component::Synchronize() {
    const bool shouldRun = m_isCreated && m_isEnabled && m_node->IsActiveInHierarchy();
    if (shouldRun == m_isRunning) return;
    // Recorded before the hook is called, so a hook may change the enabled flag: disabling from
    // `OnEnable` delists the component and calls `OnDisable` before `OnEnable` returns.
    m_isRunning = shouldRun;
    if (shouldRun) {
        m_node->GetScene().Enlist(*this);
        OnEnable();
    } else {
        m_node->GetScene().Delist(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_node->IsActiveInHierarchy()) return {};
    return m_node->GetScene().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (m_routineCount > 0) m_node->GetScene().GetRoutines().StopRoutinesOf(*this);
}

RoutineHandle Component::CallAfter(float seconds, Action call) {
    if (!GetLife()->exists) return {};
    return m_node->GetScene().GetRoutines().Schedule(*this, seconds, std::move(call));
}

void Component::CancelTimedCalls() {
    if (m_routineCount > 0) m_node->GetScene().GetRoutines().CancelTimedCallsOf(*this);
}

ResetOnUnload::ResetOnUnload(void (*reset)()) : m_reset(reset), m_next(std::exchange(firstReset, this)) {}

void ResetOnUnload::RunAll() {
    for (const ResetOnUnload* entry = firstReset; entry; entry = entry->m_next) entry->m_reset();
}

}  // namespace engine

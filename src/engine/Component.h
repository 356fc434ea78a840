#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {

class Node;
class Painter;

/// The moments of a step at which components are visited, in their order.
enum class Phase : std::uint8_t { Fixed, Update, Animate, Late };
inline constexpr int kPhaseCount = 4;

/// Behaviour or looks attached to a node for as long as the node exists. Made by `Node::Add`; a subclass overrides the
/// hooks it needs and is visited only for those.
///
/// A component *runs* while it is enabled and its node is active in the hierarchy. The constructor only sets fields:
/// the node is not there before `OnCreate`, and what a template sets on the component arrives between the two.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *m_node; }
    const std::shared_ptr<Life>& GetLife() const;

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_isRunning; }

    /// Runs the routine up to its first wait and then once its waits are over, until it ends or the node is
    /// deactivated. On a node that is not active in the hierarchy nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Makes a call after that many seconds (in the next step at the earliest), even if the node is inactive by then.
    /// It is dropped when the node is destroyed or goes back to its pool.
    RoutineHandle CallAfter(float seconds, Action call);
    void CancelTimedCalls();

    /// Once, when the whole scene or template has been built; also on an inactive node.
    virtual void OnCreate() {}
    /// Whenever the component begins to run.
    virtual void OnEnable() {}
    /// Once, in the first step in which it runs, before any of its hooks below.
    virtual void OnStart() {}
    /// Every 0.02 s of game time.
    virtual void OnFixedUpdate() {}
    /// Every step, before routines and tweens.
    virtual void OnUpdate() {}
    /// Every step, after the tweens: for animators, skeletons and particles.
    virtual void OnAnimate() {}
    /// Every step, after all of those.
    virtual void OnLateUpdate() {}
    /// Whenever it ceases to run.
    virtual void OnDisable() {}
    /// Once, before the node is freed. When a scene unloads, every component is still there during every such call.
    virtual void OnDestroy() {}
    /// The application went to the background, or has returned. Only for components that run.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application is about to end. Only for components that run.
    virtual void OnApplicationQuit() {}
    /// Draws in the node's own space. There may be no drawing at all, so it must change nothing that a rule reads.
    virtual void Draw(Painter& /*painter*/) {}

protected:
    /// A resting component still runs and is drawn, but its per-step hooks are passed over at no cost.
    void SetResting(bool resting);

private:
    friend class Node;
    friend class Routines;
    friend class Scene;
    friend class SceneDrawer;

    template <class T>
    void NoteHooksOf();
    /// Starts or stops running, as the node and the enabled flag now ask.
    void Synchronize();

    Node* m_node = nullptr;
    std::array<int, kPhaseCount> m_slot{-1, -1, -1, -1};  ///< Its place in each phase's list; -1 when not listed.
    std::array<bool, kPhaseCount> m_hasHook{};
    int m_routineCount = 0;
    bool m_draws = false;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_hasStarted = false;
    bool m_isResting = false;
};

// The address of a hook that a class merely inherits is a member of `Component`. That of an override is not, and a
// private override has no address to be had.
namespace inherits {
template <class T>
concept FixedUpdate = std::same_as<decltype(&T::OnFixedUpdate), void (Component::*)()>;
template <class T>
concept Update = std::same_as<decltype(&T::OnUpdate), void (Component::*)()>;
template <class T>
concept Animate = std::same_as<decltype(&T::OnAnimate), void (Component::*)()>;
template <class T>
concept LateUpdate = std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>;
template <class T>
concept Draw = std::same_as<decltype(&T::Draw), void (Component::*)(Painter&)>;
}  // namespace inherits

template <class T>
void Component::NoteHooksOf() {
    m_hasHook = {!inherits::FixedUpdate<T>, !inherits::Update<T>, !inherits::Animate<T>, !inherits::LateUpdate<T>};
    m_draws = !inherits::Draw<T>;
}

/// Gives a manager its static `Instance()`: `class Shop : public Component, public Published<Shop>`.
/// It is there from the moment the manager is built until its scene unloads, and null otherwise.
template <class T>
class Published {
public:
    static T* Instance() { return static_cast<T*>(s_instance); }

protected:
    Published() {
        if (!s_instance) s_instance = this;
    }
    ~Published() {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline Published* s_instance = nullptr;
};

/// Puts static state back whenever a scene has been unloaded, so that the next scene, or the next application in the
/// same process, starts afresh. Define one at namespace scope beside the statics:
/// `const engine::ResetOnUnload kReset([] { Item::Swap_A = nullptr; });`
class ResetOnUnload {
public:
    explicit ResetOnUnload(void (*reset)());
    static void RunAll();

private:
    void (*m_reset)();
    const ResetOnUnload* m_next;
};

}  // namespace engine

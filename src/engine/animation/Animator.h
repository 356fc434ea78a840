#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/Keys.h"

namespace engine {

class Graphic;
struct Sprite;

/// Plays keyed clips on nodes, one state at a time, and changes state when told to or when a parameter says so.
///
///     Animator& animator = node.Add<Animator>();
///     animator.AddState({.name = "Open", .tracks = {{.node = &panel, .scale = {{0, 0.6f}, {0.3f, 1,
///     Ease::OutBack}}}}})
///         .AddState({.name = "Close", .tracks = {{.opacity = {{0, 1}, {0.2f, 0}}}}, .events = {{0.2f, hide}}})
///         .AddTransition({.to = "Close", .when = "TO_TOP"});
///
/// A clip that has ended holds its last pose and costs nothing. Leaving a state puts back whatever it keyed. Ceasing
/// to run also clears the parameters, and the animator then starts again in its first state.
class Animator final : public Component {
public:
    /// The keys for one node, in seconds. What has no keys is left alone.
    struct Track {
        Node* node = nullptr;  ///< The animator's own unless set; otherwise one below it.
        Keys<Vec2> position;   ///< The anchored position.
        Keys<Scaling> scale;
        Keys<float> rotation;
        Keys<float> opacity;
        Keys<Color> color;           ///< Of the node's first graphic.
        Keys<const Sprite*> sprite;  ///< Of its sprite renderer or image.
        Keys<bool> active;
    };
    struct Event {
        float time = 0;
        Action call;
    };
    struct State {
        std::string name;
        float length = 0;  ///< Seconds; at least up to the last key or event.
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<Event> events;  ///< In order of time.
        std::string next;           ///< The state that follows when the clip has ended, if any.
    };
    /// Taken at the next step in which the parameter `when` has the value `is`.
    struct Transition {
        std::string from;  ///< Any other state unless set.
        std::string to;
        std::string when;
        bool is = true;
    };

    /// For templates. The first state is the default one.
    Animator& AddState(State state);
    /// For templates. Of several that could be taken, the first wins.
    Animator& AddTransition(Transition transition);

    /// Plays the state from its beginning, at once; a name that no state has changes nothing.
    void Play(std::string_view state);
    void SetBool(std::string_view parameter, bool value);
    /// False unless set.
    bool GetBool(std::string_view parameter) const;

    /// The name and the seconds of the current state; empty and 0 when there are no states.
    std::string_view StateName() const;
    float StateLength() const;

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    /// What a track's node looked like before the state was entered.
    struct Before {
        Graphic* graphic;
        Vec2 position;
        Vec2 scale;
        float rotation;
        float opacity;
        Color color;
        const Sprite* sprite;
        bool isActive;
    };

    void Enter();
    void Leave();
    void Pose(float time);
    void TakeTransition();

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<std::string> m_trueParameters;
    std::vector<Before> m_before;  ///< One for each track of the state that has been entered.
    std::size_t m_state = 0;
    std::size_t m_nextEvent = 0;
    int m_steps = 0;   ///< Since the clip began.
    int m_visits = 0;  ///< Goes up whenever a state is left, which an event may bring about.
};

}  // namespace engine

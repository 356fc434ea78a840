/*
 * Plays keyed clips as states. Entering one saves the look of its tracks' nodes in `m_before` and
 * poses them at time 0; each step then looks for a transition, poses, calls the events that are
 * due and deals with the end of the clip. Leaving puts the saved look back. `m_before` runs
 * parallel to the tracks of `m_state`, so a state must be left before that index changes.
 */
#include "engine/animation/Animator.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Lets a time that is a whole number of steps count as reached in that step, however it was rounded.
constexpr float kTimeSlack = 1e-4f;

const Sprite* SpriteOf(const Graphic* graphic) {
    if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(graphic)) return renderer->GetSprite();
    if (const auto* image = dynamic_cast<const Image*>(graphic)) return image->GetSprite();
    return nullptr;
}

void ShowSprite(Graphic* graphic, const Sprite* sprite) {
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(graphic)) renderer->SetSprite(sprite);
    if (auto* image = dynamic_cast<Image*>(graphic)) image->SetSprite(sprite);
}

}  // namespace

Animator& Animator::AddState(State state) {
    for (Track& track : state.tracks) {
        if (!track.node) track.node = &GetNode();
        state.length = std::max(state.length, LastKeyTime(track.position, track.scale, track.rotation, track.opacity,
                                                          track.color, track.sprite, track.active));
    }
    if (!state.events.empty()) state.length = std::max(state.length, state.events.back().time);
    m_states.push_back(std::move(state));
    if (m_states.size() == 1 && IsRunning()) Enter();
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    m_transitions.push_back(std::move(transition));
    return *this;
}

// `Leave` finds its tracks through `m_state`, so it has to come before the new index is set. When
// the animator isn't running only the index changes, and `OnEnable` enters that state later.
// Playing the current state restarts it.
void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(m_states, state, &State::name);
    if (found == m_states.end()) return;
    Leave();
    m_state = static_cast<std::size_t>(found - m_states.begin());
    if (IsRunning()) Enter();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (GetBool(parameter) == value) return;
    if (value) {
        m_trueParameters.emplace_back(parameter);
    } else {
        std::erase(m_trueParameters, parameter);
    }
    // A resting animator has to wake to notice that a transition now applies.
    SetResting(false);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(m_trueParameters, parameter) != m_trueParameters.end();
}

std::string_view Animator::StateName() const {
    return m_states.empty() ? std::string_view() : m_states[m_state].name;
}

float Animator::StateLength() const {
    return m_states.empty() ? 0 : m_states[m_state].length;
}

void Animator::OnEnable() {
    if (!m_states.empty()) Enter();
}

void Animator::OnDisable() {
    Leave();
    m_state = 0;
    m_trueParameters.clear();
}

void Animator::OnAnimate() {
    if (m_states.empty()) return;
    // This comes before `state` is bound, so a state entered here is the one that is advanced in
    // this step.
    TakeTransition();
    const State& state = m_states[m_state];
    // An event may play another state or stop the animator. `Leave` then raises `m_visits`, and
    // the comparisons below keep the rest of this step from acting on the state that was left.
    const int visit = m_visits;
    // Multiplying the count of steps, rather than adding up times, keeps rounding errors from
    // piling up.
    const float time = static_cast<float>(++m_steps) * kDeltaTime + kTimeSlack;
    Pose(time);
    while (visit == m_visits && m_nextEvent < state.events.size() && state.events[m_nextEvent].time <= time) {
        // The index moves on before the call, so an event that enters a state leaves `m_nextEvent`
        // at the 0 that `Enter` gave it.
        state.events[m_nextEvent++].call();
    }
    if (visit != m_visits || time < state.length) return;

    if (state.loops) {
        // Time beyond the end is dropped, so each loop takes whole steps: at sixty a second, a
        // clip of 0.21 seconds repeats every 13 steps.
        m_steps = 0;
        m_nextEvent = 0;
    } else if (!state.next.empty()) {
        Play(state.next);
    } else {
        // Resting has to come first, because a transition taken on the next line wakes the
        // animator again through `Enter`. The other way round, the new state would be put to rest.
        SetResting(true);
        TakeTransition();  // for a parameter that one of the events has just set
    }
}

void Animator::TakeTransition() {
    const std::string& current = m_states[m_state].name;
    for (const Transition& transition : m_transitions) {
        // Without `from`, a transition is passed over in its own target state; otherwise it would
        // restart that state in every step while its parameter holds.
        const bool leadsFromHere = transition.from.empty() ? transition.to != current : transition.from == current;
        if (!leadsFromHere || GetBool(transition.when) != transition.is) continue;
        Play(transition.to);
        return;
    }
}

// Saves all the nodes before posing any, so two tracks on the same node both remember it
// untouched. The graphic is looked up only for tracks that key a colour or sprite, and `Pose` and
// `Leave` use the same pointer.
void Animator::Enter() {
    m_before.clear();
    for (const Track& track : m_states[m_state].tracks) {
        const Node& node = *track.node;
        auto* graphic = track.color.empty() && track.sprite.empty() ? nullptr : node.Get<Graphic>();
        m_before.push_back({graphic, node.AnchoredPosition(), node.LocalScale(), node.LocalRotation(), node.Opacity(),
                            graphic ? graphic->GetColor() : kWhite, SpriteOf(graphic), node.IsActive()});
    }
    m_steps = 0;
    m_nextEvent = 0;
    SetResting(false);
    Pose(0);
}

// Does nothing but raise the count when no state has been entered, as `m_before` is then empty.
void Animator::Leave() {
    ++m_visits;
    while (!m_before.empty()) {
        const Before before = m_before.back();
        // Popping first makes the new size the index of the matching track: of three entries the
        // last leaves 2, its own index. The entry is also gone before its node is touched, so a
        // nested `Leave` would carry on with the remaining ones.
        m_before.pop_back();
        const Track& track = m_states[m_state].tracks[m_before.size()];
        Node& node = *track.node;
        if (!track.position.empty()) node.SetAnchoredPosition(before.position);
        if (!track.scale.empty()) node.SetLocalScale(before.scale);
        if (!track.rotation.empty()) node.SetLocalRotation(before.rotation);
        if (!track.opacity.empty()) node.SetOpacity(before.opacity);
        if (!track.color.empty() && before.graphic) before.graphic->SetColor(before.color);
        if (!track.sprite.empty()) ShowSprite(before.graphic, before.sprite);
        if (!track.active.empty()) node.SetActive(before.isActive);
    }
}

void Animator::Pose(float time) {
    for (std::size_t i = 0; i < m_before.size(); ++i) {
        const Track& track = m_states[m_state].tracks[i];
        Node& node = *track.node;
        Graphic* graphic = m_before[i].graphic;
        if (!track.position.empty()) node.SetAnchoredPosition(Sample(track.position, time));
        if (!track.scale.empty()) node.SetLocalScale(Sample(track.scale, time));
        if (!track.rotation.empty()) node.SetLocalRotation(Sample(track.rotation, time));
        if (!track.opacity.empty()) node.SetOpacity(Sample(track.opacity, time));
        if (!track.color.empty() && graphic) graphic->SetColor(Sample(track.color, time));
        if (!track.sprite.empty()) ShowSprite(graphic, Sample(track.sprite, time));
        if (!track.active.empty()) node.SetActive(Sample(track.active, time));
    }
}

}  // namespace engine

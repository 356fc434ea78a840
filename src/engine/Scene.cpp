/*
 * Runs one step of a scene in a fixed order: hooks, the routines waiting for that moment, tweens,
 * and last the freeing of doomed nodes. A component that begins to run for the first time waits
 * among the newcomers until `StartNewcomers` starts it and enters it in a roster for each hook it
 * has, which `Visit` walks. Hooks may stop or start components during such a walk, so leaving a
 * roster makes a gap and joining one appends.
 */
#include "engine/Scene.h"

#include <cassert>

#include "engine/Routines.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

/// Fixed steps are the longer ones, so a step holds one or none.
bool HasFixedStep(std::int64_t frame) {
    // With 50 fixed steps to 60 steps, whole division gives 0, 1, 2, 3, 4, 5, 5 for frames 1 to 7:
    // frames 1 and 7 have none, 2 to 6 have one each.
    return frame * kFixedStepsPerSecond / kStepsPerSecond != (frame - 1) * kFixedStepsPerSecond / kStepsPerSecond;
}

}  // namespace

Scene::Scene(std::string name, Vec2 screenSize)
    : m_name(std::move(name)),
      m_routines(std::make_unique<Routines>()),
      m_tweens(std::make_unique<Tweens>()),
      m_root(std::make_unique<Node>(*this, m_name)),
      m_world(m_root->AddChild("World")),
      m_canvas(m_root->AddChild("Canvas")) {
    m_uiCamera.changed.Add(this, [this] { FitCanvas(); });
    SetScreenSize(screenSize);
}

Scene::~Scene() = default;

void Scene::SetScreenSize(Vec2 pixels) {
    m_worldCamera.SetScreenSize(pixels);
    m_uiCamera.SetScreenSize(pixels);
}

void Scene::SetCanvasReference(Vec2 size) {
    m_canvasReference = size;
    FitCanvas();
}

void Scene::FitCanvas() {
    const Vec2 view = m_uiCamera.ViewSize();
    // For a view of 1280 x 2840 and a reference of 640 x 1136 the ratios are 2 and 2.5; the
    // smaller gives a canvas of 640 x 1420, so neither side falls short.
    const float scale = std::min(view.x / m_canvasReference.x, view.y / m_canvasReference.y);
    m_canvas.SetLocalScale(scale).SetSize(view / scale);
}

const Template* Scene::AddTemplate(std::string name, std::function<void(Node&)> build) {
    assert(!FindTemplate(name));
    return m_templates.emplace_back(std::make_unique<Template>(std::move(name), std::move(build))).get();
}

const Template* Scene::FindTemplate(std::string_view name) const {
    for (const auto& recipe : m_templates) {
        if (recipe->name == name) return recipe.get();
    }
    return nullptr;
}

void Scene::Awaken() {
    m_root->Awaken();
}

void Scene::Step() {
    if (HasFixedStep(FrameCount())) {
        Visit(Phase::Fixed, &Component::OnFixedUpdate);
        m_routines->Resume(Wait::Kind::FixedStep);
    }
    // Comes before the update visit, so a newcomer gets its first `OnUpdate` in the step that
    // starts it.
    StartNewcomers();
    Visit(Phase::Update, &Component::OnUpdate);
    m_routines->Resume(Wait::Kind::Steps);
    m_tweens->Advance();
    Visit(Phase::Animate, &Component::OnAnimate);
    Visit(Phase::Late, &Component::OnLateUpdate);
    m_routines->Resume(Wait::Kind::EndOfFrame);
    FreeDoomed();
}

void Scene::Unload() {
    m_root->SetActive(false);
    m_root->Finalize();
}

void Scene::ForEachRunning(const std::function<void(Component&)>& visit) {
    std::vector<Component*> components;
    m_root->CollectComponents(components);
    for (Component* component : components) {
        if (component->IsRunning()) visit(*component);
    }
}

void Scene::Enlist(Component& component) {
    if (!component.m_hasStarted) {
        m_newcomers.emplace_back(&component);
        return;
    }
    if (component.m_isResting) return;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (!component.m_hasHook[phase]) continue;
        component.m_slot[phase] = static_cast<int>(m_rosters[phase].components.size());
        m_rosters[phase].components.push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const int slot = std::exchange(component.m_slot[phase], -1);
        if (slot < 0) continue;
        // Erasing would shift the slots after it and upset a visit under way.
        m_rosters[phase].components[slot] = nullptr;
        m_rosters[phase].hasGaps = true;
    }
}

void Scene::StartNewcomers() {
    // By index: whatever a start brings to life joins the list and starts in this same pass.
    for (std::size_t i = 0; i < m_newcomers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = m_newcomers[i].InAnyUse();
        // One that stopped and ran again before its start is listed twice; the second entry finds
        // it started.
        if (!component || !component->m_isRunning || component->m_hasStarted) continue;
        // Set first, or `Enlist` would put it back among the newcomers.
        component->m_hasStarted = true;
        Enlist(*component);
        component->OnStart();
    }
    m_newcomers.clear();
}

void Scene::Visit(Phase phase, void (Component::*hook)()) {
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Component*>& components = m_rosters[index].components;
    if (std::exchange(m_rosters[index].hasGaps, false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->m_slot[index] = static_cast<int>(i);
    }
    // The count is taken first, so components that a hook enlists wait for the next visit.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) (component->*hook)();
    }
}

void Scene::FreeDoomed() {
    // All are taken out of the tree before any is freed, since one may lie below another.
    std::vector<std::unique_ptr<Node>> freed;
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {  // NOLINT(modernize-loop-convert): an OnDestroy may add more
        m_doomed[i]->Finalize();
        freed.push_back(m_doomed[i]->Detach());
    }
    m_doomed.clear();
}

}  // namespace engine

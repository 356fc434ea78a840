#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"

namespace engine {

class Routines;
class Tweens;

/// Everything that is loaded at one time: two trees of nodes, the templates they are copied from, and the hooks,
/// routines and tweens that move them.
///
/// The *world* is seen through the world camera and drawn by depth. The *canvas* is drawn over it in hierarchy order;
/// its rectangle is the screen, in units that make it at least as large as its reference size.
class Scene {
public:
    Scene(std::string name, Vec2 screenSize);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_name; }
    /// The parent of the world and the canvas.
    Node& Root() const { return *m_root; }
    Node& World() const { return m_world; }
    Node& Canvas() const { return m_canvas; }
    Camera& WorldCamera() { return m_worldCamera; }
    Camera& UiCamera() { return m_uiCamera; }

    void SetScreenSize(Vec2 pixels);
    /// 640 x 1136 unless set.
    void SetCanvasReference(Vec2 size);

    /// The template stays where it is for the life of the scene. Its name must be new.
    const Template* AddTemplate(std::string name, std::function<void(Node&)> build);
    /// Null when there is none of that name.
    const Template* FindTemplate(std::string_view name) const;

    /// Ends the build: every component is created, and then those on active nodes begin to run, in hierarchy order.
    void Awaken();
    /// Everything of one step that follows the input.
    void Step();
    /// Stops everything and tells every component, while all of them are still there.
    void Unload();
    void ForEachRunning(const std::function<void(Component&)>& visit);

    /// How many nodes have been made in this scene so far.
    int NodesCreated() const { return m_nodesCreated; }

    Routines& GetRoutines() const { return *m_routines; }
    Tweens& GetTweens() const { return *m_tweens; }

private:
    friend class Component;
    friend class Node;

    /// The components that run and have one phase's hook, in the order they began to run. One that stops leaves a
    /// gap, closed before the next visit.
    struct Roster {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartNewcomers();
    void Visit(Phase phase, void (Component::*hook)());
    void FreeDoomed();
    void FitCanvas();

    std::string m_name;
    int m_nodesCreated = 0;
    Camera m_worldCamera;
    Camera m_uiCamera;
    Vec2 m_canvasReference{640, 1136};
    std::vector<std::unique_ptr<Template>> m_templates;
    std::array<Roster, kPhaseCount> m_rosters;
    std::vector<Handle<Component>> m_newcomers;  ///< Began to run and have not started yet.
    std::vector<Component*> m_affected;          ///< Work space of `Node::Synchronize`.
    std::vector<Node*> m_doomed;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<Tweens> m_tweens;
    std::unique_ptr<Node> m_root;
    Node& m_world;
    Node& m_canvas;
};

/// The scene that is loaded or being built.
Scene& CurrentScene();

}  // namespace engine

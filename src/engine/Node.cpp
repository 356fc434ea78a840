// The node's place in the hierarchy, and its life.

#include "engine/Node.h"

#include <cassert>

#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace engine {

Node::Node(Scene& scene, std::string name) : m_scene(scene), m_name(std::move(name)) {
    ++scene.m_nodesCreated;
}

Node::~Node() {
    m_life->exists = false;
}

Node* Node::Find(std::string_view name) const {
    // Depth first: a child's whole subtree is searched before its next sibling, so a match deep
    // under the first child wins over the second child itself. The node's own name is not
    // compared.
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Node::ForEachNode(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : m_children) child->ForEachNode(visit);
}

Node& Node::NewChild(std::string name) {
    Node& child = *m_children.emplace_back(std::make_unique<Node>(m_scene, std::move(name)));
    child.m_parent = this;
    return child;
}

Node& Node::AddChild(std::string name) {
    Node& child = NewChild(std::move(name));
    // A new node is active, so taking over the parent's liveness is enough. Under an awake parent,
    // components added later are created at once; during a build they wait for Awaken.
    child.m_isAwake = m_isAwake;
    child.m_isLive = m_isLive;
    return child;
}

Node& Node::Instantiate(const Template& recipe) {
    Node& copy = NewChild(recipe.name);
    recipe.build(copy);
    if (m_isAwake) copy.Awaken();
    return copy;
}

// Needs a parent. The result is the sole owner of the node, so dropping it would destroy the node.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent) {
    assert(!parent.IsWithin(*this));
    std::unique_ptr<Node> self = Detach();
    parent.m_children.push_back(std::move(self));
    m_parent = &parent;
    Synchronize();
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *m_parent;
    std::unique_ptr<Node> self = Detach();
    // Clamped after the node has left: of three siblings two remain, so an index of 5 becomes 2,
    // the end.
    parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    m_parent = &parent;
}

void Node::Adopt(Component* component) {
    m_components.emplace_back(component);
    component->m_node = this;
    if (!m_isAwake) return;
    component->m_isCreated = true;
    component->OnCreate();
    component->Synchronize();
}

void Node::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : m_components) components.push_back(component.get());
    for (const auto& child : m_children) child->CollectComponents(components);
}

void Node::Awaken() {
    // Parents come first, so each node reads a parent flag that is already settled.
    ForEachNode([](Node& node) {
        node.m_isAwake = true;
        node.m_isLive = node.m_isActive && (!node.m_parent || node.m_parent->m_isLive);
    });
    std::vector<Component*> components;
    CollectComponents(components);
    // Works from the collected list, so components added by a hook are not in it; as the nodes are
    // awake by now, Adopt creates those itself.
    for (Component* component : components) component->OnCreate();
    // Only now, so that none begins to run while another is still to be created.
    for (Component* component : components) component->m_isCreated = true;
    for (Component* component : components) component->Synchronize();
}

Node& Node::SetActive(bool active) {
    // A destroyed node cannot be switched on again. Destroy therefore deactivates before it clears
    // the flag.
    if (active == m_isActive || !m_life->exists) return *this;
    m_isActive = active;
    Synchronize();
    return *this;
}

void Node::SpreadLiveness(std::vector<Component*>& affected) {
    const bool live = m_isAwake && m_isActive && (!m_parent || m_parent->m_isLive);
    // Nothing below can change when this node does not: a child switched off by itself under a
    // parent being deactivated was not live before, and its subtree is left out.
    if (live == m_isLive) return;
    m_isLive = live;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->SpreadLiveness(affected);
}

void Node::Synchronize() {
    // The flags are settled before any hook runs, since a hook may rearrange the very tree that is being walked.
    // Such a nested call stacks its own components on top of these.
    std::vector<Component*>& affected = m_scene.m_affected;
    const std::size_t first = affected.size();
    SpreadLiveness(affected);
    const std::size_t end = affected.size();
    if (!m_isLive) {
        for (std::size_t i = first; i < end; ++i) affected[i]->StopAllRoutines();
    }
    // Indices, since a nested call may grow the vector and move its storage. It cuts the list back
    // to its own start before it returns, so this range stays intact.
    for (std::size_t i = first; i < end; ++i) affected[i]->Synchronize();
    affected.resize(first);
}

void Node::KillTweens() {
    if (m_tweenCount > 0) m_scene.GetTweens().KillAllOf(*this);
}

void Node::Recycle() {
    ++m_life->use;
    KillTweens();
    for (const auto& component : m_components) {
        component->StopAllRoutines();
        component->CancelTimedCalls();
    }
    for (int i = 0; i < ChildCount(); ++i) Child(i).Recycle();
}

void Node::Destroy() {
    if (!m_life->exists) return;
    SetActive(false);
    Recycle();
    ForEachNode([](Node& node) { node.m_life->exists = false; });
    m_scene.m_doomed.push_back(this);
}

void Node::Finalize() {
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        // The flag is cleared as it is read, so OnDestroy runs once at most, and not for a
        // component that was never created.
        if (std::exchange(component->m_isCreated, false)) component->OnDestroy();
    }
    // After the hooks, so that whatever they started is dropped as well.
    Recycle();
}

}  // namespace engine

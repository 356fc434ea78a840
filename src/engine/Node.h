#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Node;
class Scene;

/// A recipe for a node with its components and children. A copy is another run of the builder on a fresh node.
/// Templates belong to their scene (`Scene::AddTemplate`) and are passed around as pointers.
struct Template {
    std::string name;
    std::function<void(Node&)> build;
};

/// Points of a rectangle, from 0 to 1 from its lower left, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// An object of a scene: a place in the hierarchy, a transform, a rectangle, and the components that give it looks
/// and behaviour. A node owns its children and components. Setters return the node, so that templates can chain them.
///
/// The transform is flat. Position, rotation and scale act in the plane; depth (z) just adds up along the parents.
class Node {
public:
    Node(Scene& scene, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& GetScene() const { return m_scene; }
    const std::shared_ptr<Life>& GetLife() const { return m_life; }

    // Hierarchy

    Node* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children[index]; }
    /// The first node of that name below this one, at any depth; null when there is none.
    Node* Find(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name);
    /// Builds a copy of the template as the last child. Its components are created when the build is complete.
    Node& Instantiate(const Template& recipe);
    /// Makes the node the last child of `parent`, keeping its local placement.
    void SetParent(Node& parent);
    /// The same, keeping its place, turn and size in the world.
    void SetParentKeepingWorld(Node& parent);
    int SiblingIndex() const;
    /// On the canvas later siblings are drawn in front. An index past the end means last.
    void SetSiblingIndex(int index);

    // Life

    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isLive; }
    /// Deactivating stops the routines of the node and of everything below it. Tweens and timed calls go on.
    Node& SetActive(bool active);
    /// Ends this use of a pooled node and of everything below it: tweens, timed calls and routines are dropped, and
    /// handles become null.
    void Recycle();
    /// Deactivates and recycles the node at once and frees it, with its children, at the end of the step.
    void Destroy();
    /// Kills the tweens and sequences that this node owns.
    void KillTweens();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        static_cast<Component*>(component)->NoteHooksOf<T>();
        Adopt(component);
        return *component;
    }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component& ComponentAt(int index) const { return *m_components[index]; }
    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The first `T` on this node or below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
        return found;
    }
    /// The first `T` on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// Visits this node and all below it, parents first. The visitor must not move nodes about.
    void ForEachNode(const std::function<void(Node&)>& visit);

    // Transform

    /// From the parent's origin, in the parent's units.
    Vec3 LocalPosition() const { return m_isAnchored ? m_position + Vec3(AnchorPoint(), 0) : m_position; }
    Node& SetLocalPosition(Vec3 position);
    /// Keeps the depth.
    Node& SetLocalPosition(float x, float y) { return SetLocalPosition({x, y, m_position.z}); }
    Node& SetLocalDepth(float z);
    /// In world units. Under the canvas those are the UI camera's.
    Vec3 Position() const;
    Node& SetPosition(Vec3 position);

    /// Degrees, anticlockwise. The value is kept as given: 360 is not 0 to a tween.
    float LocalRotation() const { return m_rotation; }
    Node& SetLocalRotation(float degrees);
    float Rotation() const;
    Node& SetRotation(float degrees);

    Vec2 LocalScale() const { return m_scale; }
    Node& SetLocalScale(Vec2 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec2(scale)); }

    Affine LocalToParent() const { return Affine::From(LocalPosition(), m_rotation, m_scale); }
    Affine LocalToWorld() const;
    /// A point of the world in this node's own space.
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse() * point; }

    // Rectangle: what images and texts fill, what the pointer hits, what children are anchored to.

    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Node& SetSize(float width, float height) { return SetSize({width, height}); }
    /// The point of the rectangle that lies at the node's position; the centre unless set.
    Vec2 Pivot() const { return m_pivot; }
    Node& SetPivot(Vec2 pivot);
    Rect LocalRect() const { return Rect::Around(Size(), m_pivot); }

    /// Pins the node at an offset from a point of its parent's rectangle, however that is resized.
    Node& Anchor(Vec2 point, Vec2 offset = Vec2(0));
    /// Makes the node span its parent's rectangle between two anchor points, `extra` larger. Where the two points
    /// agree in x or y, `extra` is simply the width or height.
    Node& Stretch(Vec2 min = anchor::kBottomLeft, Vec2 max = anchor::kTopRight, Vec2 extra = Vec2(0));
    /// From the anchor point; the same as the local position for a node without anchors.
    Vec2 AnchoredPosition() const { return m_position; }
    Node& SetAnchoredPosition(Vec2 position);

    // Looks that hold for the node and everything below it

    float Opacity() const { return m_opacity; }
    Node& SetOpacity(float opacity);
    /// Lets `Mask`s cut into what is drawn.
    Node& SetMaskable(bool maskable);
    bool IsMaskable() const { return m_isMaskable; }
    /// Keeps drawing and pointer hits within the node's rectangle, which must be upright.
    Node& SetClipping(bool clipping);
    bool IsClipping() const { return m_isClipping; }

private:
    friend class Scene;
    friend class SceneDrawer;
    friend class Tweens;

    void Adopt(Component* component);
    Node& NewChild(std::string name);
    /// Ends the build: creates the components of the subtree and then lets them run.
    void Awaken();
    /// Brings the subtree in line with the active flags, after one has changed or the node has moved.
    void Synchronize();
    void SpreadLiveness(std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& components) const;
    /// Tells the components that the end has come, and invalidates every handle.
    void Finalize();
    std::unique_ptr<Node> Detach();
    Vec2 AnchorPoint() const;

    Scene& m_scene;
    std::string m_name;
    std::shared_ptr<Life> m_life = std::make_shared<Life>();
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position{0};  ///< From the anchor point when there is one.
    Vec2 m_scale{1};
    float m_rotation = 0;
    Vec2 m_extent{0};  ///< The size, less what stretching adds.
    Vec2 m_pivot = anchor::kCenter;
    Vec2 m_anchorMin = anchor::kCenter;
    Vec2 m_anchorMax = anchor::kCenter;
    float m_opacity = 1;

    int m_tweenCount = 0;
    bool m_isActive = true;
    bool m_isAwake = false;  ///< False while its scene or template is being built.
    bool m_isLive = false;
    bool m_isAnchored = false;
    bool m_isMaskable = false;
    bool m_isClipping = false;
};

}  // namespace engine

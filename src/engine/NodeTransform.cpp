// The node's transform, rectangle and inherited looks. Nothing is cached: the hierarchy is shallow, and a value that is
// worked out when asked for cannot go stale.

#include "engine/Node.h"

namespace engine {

Node& Node::SetLocalPosition(Vec3 position) {
    m_position = m_isAnchored ? position - Vec3(AnchorPoint(), 0) : position;
    return *this;
}

Node& Node::SetLocalDepth(float z) {
    m_position.z = z;
    return *this;
}

Vec3 Node::Position() const {
    Vec3 position = LocalPosition();
    for (const Node* node = m_parent; node; node = node->m_parent) {
        // Each parent maps x and y with its scale and turn, while z is summed unscaled.
        position = Vec3(node->LocalToParent() * Vec2(position), position.z + node->m_position.z);
    }
    return position;
}

Node& Node::SetPosition(Vec3 position) {
    if (!m_parent) return SetLocalPosition(position);
    return SetLocalPosition(Vec3(m_parent->WorldToLocal(position), position.z - m_parent->Position().z));
}

Node& Node::SetLocalRotation(float degrees) {
    m_rotation = degrees;
    return *this;
}

float Node::Rotation() const {
    return m_parent ? m_parent->Rotation() + m_rotation : m_rotation;
}

Node& Node::SetRotation(float degrees) {
    return SetLocalRotation(m_parent ? degrees - m_parent->Rotation() : degrees);
}

Node& Node::SetLocalScale(Vec2 scale) {
    m_scale = scale;
    return *this;
}

Affine Node::LocalToWorld() const {
    return m_parent ? m_parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Node::SetParentKeepingWorld(Node& parent) {
    const auto worldScale = [](const Node* node) {
        Vec2 scale(1);
        for (; node; node = node->m_parent) scale *= node->m_scale;
        return scale;
    };
    // The world values are read before the move; afterwards they would be worked out through the
    // new parent.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = worldScale(this);
    const Vec2 parentScale = worldScale(&parent);
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of 4 gives 0.5. A parent scaled to nothing has no such
    // factor, so the local scale stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) m_scale = scale / parentScale;
}

Vec2 Node::Size() const {
    if (m_anchorMin == m_anchorMax || !m_parent) return m_extent;
    return m_parent->Size() * (m_anchorMax - m_anchorMin) + m_extent;
}

Node& Node::SetSize(Vec2 size) {
    // The part that comes from stretching. Spanning a parent 200 wide, a width of 150 is stored as
    // -50, and the node becomes 250 wide when the parent grows to 300.
    const Vec2 stretched = Size() - m_extent;
    m_extent = size - stretched;
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    return *this;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2(0);
    // The pivot picks the spot between the two anchors, and subtracting the parent's pivot
    // measures it from the parent's origin. With a parent 200 wide and its pivot centred, anchors
    // 0 and 1 and an own pivot of 0, x is 200 * (0 - 0.5) = -100, the left edge.
    return m_parent->Size() * (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - m_parent->m_pivot);
}

Node& Node::Anchor(Vec2 point, Vec2 offset) {
    // Size() is worked out before Stretch changes the anchors, so a stretched node keeps its
    // present size as a fixed one.
    return Stretch(point, point, Size()).SetAnchoredPosition(offset);
}

Node& Node::Stretch(Vec2 min, Vec2 max, Vec2 extra) {
    m_isAnchored = true;
    m_anchorMin = min;
    m_anchorMax = max;
    m_extent = extra;
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    m_position = Vec3(position, m_position.z);
    return *this;
}

Node& Node::SetOpacity(float opacity) {
    m_opacity = opacity;
    return *this;
}

Node& Node::SetMaskable(bool maskable) {
    m_isMaskable = maskable;
    return *this;
}

Node& Node::SetClipping(bool clipping) {
    m_isClipping = clipping;
    return *this;
}

}  // namespace engine

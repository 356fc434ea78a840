#pragma once

#include "engine/draw/Mask.h"
#include "frame/Engine.h"

/// A rectangle, with its lower left corner on the node, that hides maskable things: pieces outside the field and
/// behind holes, and the tutorial's dim where it is to have a hole.
class UIMask final : public Component {
public:
    Vec2 size{1, 1};
    /// How far in front of the node the rectangle lies.
    float depth = 1;
    /// How far behind the rectangle things are still hidden.
    float reach = engine::Mask::kEndless;
    /// Whether the rectangle also takes the pointer.
    bool createBoxCollider = true;

    /// Applies the settings above.
    void Build(int sortingOrder = 0);
    /// Moves the lower left and the upper right corner by those amounts.
    void ReshapeBounds(Vec3 dMin, Vec3 dMax);

    void OnCreate() override { Build(); }

private:
    engine::Mask* m_mask = nullptr;
    Node* _thisBoxCollider = nullptr;
};

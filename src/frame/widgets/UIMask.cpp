/*
 * Sets up a rectangular mask and, on request, a child of the same size that takes the pointer;
 * building again reuses both.
 */
#include "frame/widgets/UIMask.h"

#include "engine/Input.h"

void UIMask::Build(int /*sortingOrder*/) {
    if (!m_mask) m_mask = &GetNode().Add<engine::Mask>();
    m_mask->Set({Vec2(0), size}, -depth, reach);

    if (createBoxCollider && !_thisBoxCollider) {
        _thisBoxCollider = &GetNode().AddChild("Collider");
        _thisBoxCollider->Add<engine::HitArea>();
    }
    if (_thisBoxCollider) {
        _thisBoxCollider->SetActive(createBoxCollider).SetSize(size).SetLocalPosition({size / 2.f, -depth});
    }
}

void UIMask::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    Node& node = GetNode();
    node.SetLocalPosition({node.LocalToParent() * Vec2(dMin), node.LocalPosition().z});
    // Only the difference counts: dMin.x of -1 and dMax.x of 1 widen it by 2, equal offsets just
    // move it.
    size += Vec2(dMax - dMin);
    Build();
}

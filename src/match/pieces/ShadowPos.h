#pragma once

#include "frame/Engine.h"

/// Keeps a shadow on the same side of a piece while the body that it hangs from turns.
class ShadowPos final : public Component {
public:
    void SetPos() {
        const Vec2 turned = engine::Affine::From(Vec2(0), -m_target->LocalRotation()) * Vec2(pos);
        GetNode().SetLocalPosition(turned.x, turned.y);
    }

    void OnCreate() override { pos = GetNode().LocalPosition(); }
    void OnLateUpdate() override { SetPos(); }

    Node* m_target = nullptr;  ///< The body.

private:
    Vec3 pos{0};
};

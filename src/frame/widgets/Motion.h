#pragma once

#include "frame/Engine.h"

/// Spins its node.
class Rotate final : public Component {
public:
    explicit Rotate(float degreesPerSecond = 0) : speed(degreesPerSecond) {}

    /// Degrees a second, anticlockwise.
    float speed;

    void OnUpdate() override {
        GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + speed * kDeltaTime, 360.f));
    }
};

/// Keeps its node where another one is.
class Follow final : public Component {
public:
    Handle<Node> FollowObj;

    void OnUpdate() override {
        if (FollowObj) GetNode().SetPosition(FollowObj->Position());
    }
};

#pragma once

#include "engine/Input.h"
#include "frame/Engine.h"

/// Opens the link that is tapped in its node's text.
class TextLinks final : public Component, public engine::PointerHandler {
public:
    void OnCreate() override { GetNode().Add<engine::HitArea>(); }
    void OnPointerClick(const engine::PointerEvent& event) override;
};

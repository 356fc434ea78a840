#pragma once

#include "frame/Engine.h"

namespace engine {
struct TextMesh;
}

/// Bends the text on its node along a curve: each character is lifted, and turned to follow the slope. The text stays
/// bent through every change of its wording until this is disabled.
class ArchedText final : public Component {
public:
    Text* textComponent = nullptr;
    /// The lift across the text's width, from 0 to 1.
    engine::Curve vertexCurve{{0, 0}, {0.5f, 0.25f}, {1, 0}};
    /// Turns the curve's values into the text's units.
    float curveScale = 100;

    /// Bends the text afresh. Needed only after a change of the curve or its scale.
    void UpdateCurveMesh();

    void OnCreate() override;
    void OnEnable() override { UpdateCurveMesh(); }
    void OnDisable() override;

private:
    void Bend(engine::TextMesh& mesh) const;
};

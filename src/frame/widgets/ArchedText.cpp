/*
 * Bends a text through a callback that the text keeps and applies to its mesh, so disabling has to
 * take it back.
 */
#include "frame/widgets/ArchedText.h"

#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"

using engine::Affine;

void ArchedText::OnCreate() {
    textComponent = GetNode().Get<Text>();
}

void ArchedText::OnDisable() {
    if (textComponent) textComponent->SetBend({});
}

void ArchedText::UpdateCurveMesh() {
    if (textComponent) textComponent->SetBend([this](engine::TextMesh& mesh) { Bend(mesh); });
}

void ArchedText::Bend(engine::TextMesh& mesh) const {
    constexpr float kSlopeStep = 0.0001f;
    const float width = mesh.bounds.Size().x;
    if (width <= 0) return;
    for (engine::TextMesh::Glyph& glyph : mesh.glyphs) {
        const float across = (glyph.foot.x - mesh.bounds.min.x) / width;
        const float lift = vertexCurve.Evaluate(across) * curveScale;
        const float rise = vertexCurve.Evaluate(across + kSlopeStep) * curveScale - lift;
        // The slope comes from a tiny step: at a width of 200 it spans 0.02 units, and a rise of
        // 0.02 turns the glyph 45 degrees.
        const float degrees = std::atan2(rise, width * kSlopeStep) / engine::kRadiansPerDegree;
        // Moving the foot to the origin first makes the glyph turn about its own foot.
        glyph.transform = Affine::From(glyph.foot + Vec2(0, lift), degrees) * Affine::From(-glyph.foot);
    }
}

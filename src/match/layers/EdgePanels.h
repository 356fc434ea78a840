#pragma once

#include "match/layers/Panel.h"

class UI2DSpriteAnimationEx;

// The layers that lie on an edge of their cell, turned to its drop direction. They are in no stack, so no cell offers
// them a hit.

/// Where food leaves the board.
class FoodArvPanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Food has been taken here: the frame animation plays once, or without one the picture pulses.
    void PlaySpriteAni() override;

    UI2DSpriteAnimationEx* m_SpriteAnim = nullptr;  ///< Set by the template, which may have none.
};

/// One end of a warp. Its mask lies beyond the edge and hides only the piece that is passing.
class WarpPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Takes the hit and keeps its `Defence`: a warp never wears out.
    void Brust(Board* arroundRoot, Answer Complete) override;
    void PlayEffect() override;

    // Set by the template

    ParticleSystem* Particle = nullptr;
    UIMask* m_mask = nullptr;

protected:
    explicit WarpPanel(float maskDepth) : m_maskDepth(maskDepth) {}

private:
    float m_maskDepth;  ///< Of the mask's node, from the pieces at rest.
};

class WarpInPanel final : public WarpPanel {
public:
    static constexpr float kMaskDepth = 0.1f;
    WarpInPanel() : WarpPanel(kMaskDepth) {}
};

class WarpOutPanel final : public WarpPanel {
public:
    static constexpr float kMaskDepth = -0.01f;
    WarpOutPanel() : WarpPanel(kMaskDepth) {}
};

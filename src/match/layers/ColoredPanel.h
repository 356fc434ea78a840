#pragma once

#include "match/layers/Panel.h"

/// A layer that has one of the pieces' colours, which the stage file gives as its defence.
class ColoredPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// `Rnd` draws a colour in play.
    void SetColorSprite(int def);

    ColorType m_Color = ColorType::None;
};

/// A block that one direct hit breaks, or a piece of its own colour bursting beside it.
class CrackerPanel final : public ColoredPanel {
public:
    void Brust(Board* arroundRoot, Answer Complete) override;
    void MissionApply() override;
};

#pragma once

#include "match/pieces/Item.h"

/// A piece that changes its colour after every move, and counts for no colour's goal. Its sprites are the six colours
/// at rest, and then the six while it changes.
class ChameleonItem final : public CountedItem<ChameleonItem> {
public:
    void Brust(Action Complete) override;
    void SetColor(ColorType color) override;
    void ShowChanging(bool isChanging) { SetSprite(static_cast<int>(m_Color) + (isChanging ? 5 : -1)); }

    ParticleSystem* Light = nullptr;  ///< Set by the template.
};

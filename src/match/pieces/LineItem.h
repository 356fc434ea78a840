#pragma once

#include "match/pieces/CombiningItem.h"

/// The base of the pieces that fire shots across the board. Each glows along the lines that it will clear.
class LineItem : public CombiningItem {
public:
    void SetColor(ColorType color) override;
    Item* CreateShadow() override;

    ParticleSystem* Light = nullptr;  ///< Optional. Its sheet has a frame for row, column and diagonals.

protected:
    explicit LineItem(int lightFrame) : m_lightFrame(lightFrame) {}

private:
    int m_lightFrame;
};

/// Clears its row.
class LineXItem final : public LineItem {
public:
    LineXItem() : LineItem(0) {}
    void Brust(Action Complete) override;
};

/// Clears its column.
class LineYItem final : public LineItem {
public:
    LineYItem() : LineItem(1) {}
    void Brust(Action Complete) override;
};

/// The cross, which clears both its diagonals.
class LineCItem final : public LineItem {
public:
    LineCItem() : LineItem(2) {}
    void Brust(Action Complete) override;
};

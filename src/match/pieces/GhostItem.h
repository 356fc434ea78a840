#pragma once

#include <vector>

#include "match/pieces/Item.h"

/// Turns three plain pieces into bombs. It goes off when it is swapped with any piece at all.
class GhostItem final : public Item {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
    void CombineBrust(ItemType combinetype, Action Complete) override;
    Item* CreateShadow() override;

    void PlayBrust();
    void Stop();

    Skeleton* m_animation = nullptr;
    Skeleton* m_shadow = nullptr;   ///< The body's twin; optional.
    std::vector<Node*> m_startPos;  ///< Where its bolts may start.

    bool IsIdle = false;

private:
    Routine Co_Idle();
};

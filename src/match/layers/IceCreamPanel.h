#pragma once

#include "match/layers/WearingPanel.h"

/// A block that spreads over plain pieces after the moves in which no such block was hit.
class IceCreamPanel final : public WearingPanel {
public:
    IceCreamPanel();

    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }

    static inline int m_Count = 0;               ///< The blocks that are out of the pool.
    static inline bool m_IceCreamBrust = false;  ///< One has been hit since the ice-cream phase last ran.

private:
    void OnHit() override { m_IceCreamBrust = true; }
};

/// A turning source of ice cream, which nothing breaks.
class IceCreamCreatorPanel final : public Panel {
public:
    void OnEnable() override { ++m_Count; }
    void OnUpdate() override;
    void OnDisable() override { --m_Count; }

    static inline int m_Count = 0;

private:
    static constexpr float m_Speed = 100;  ///< Degrees a second, clockwise.
};

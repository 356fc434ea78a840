#pragma once

#include "match/layers/Panel.h"

/// A quarter of the 2 x 2 cake. Each takes one hit fewer than its `Defence`, and the eighth hit on the whole cake sets
/// off a blast that sweeps the board. The top left quarter draws all four and keeps the count.
class CakePanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Answer Complete) override;

    /// A cake's blast is sweeping the board; meanwhile no cake takes hits from beside.
    static inline bool CakePanelAbility = false;

    // Set by the template

    Skeleton* m_animation = nullptr;  ///< The whole cake; only the top left quarter has it.
    const Sprite* m_still = nullptr;  ///< This quarter alone, for when another has gone.

private:
    void EatSlice();
    void FallApart();
    void CountHit();

    /// Serves for the whole stage, also when it has been used up: no cake is made during play.
    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;  ///< Hits on the whole cake.
    int brustCount = 0;    ///< Hits that this quarter has outlasted.
};

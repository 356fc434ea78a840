#pragma once

#include "frame/Engine.h"

/// Counts a gain up on a label that shows the coin balance, in steps that suit the size of the gain. It is a member of
/// the component that runs its routine.
class CoinCountUp {
public:
    /// Counts `gain`, which the balance already holds, with the label at `fontSize`, and leaves it at
    /// `restingFontSize`. A count that is still under way carries on with the new amount.
    Routine CO_CoinAni(Text* label, int gain, float fontSize, float restingFontSize);

private:
    int m_nowCoin = 0;  ///< Shown.
    int m_addCoin = 0;  ///< Still to be counted.
    int m_moveGab = 0;  ///< Counted in a frame.
};

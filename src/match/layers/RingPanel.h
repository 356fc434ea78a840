#pragma once

#include "match/layers/ColoredPanel.h"

/// A ring that fills its cell until a plain piece of its colour comes by, which it turns into a line piece.
class RingPanel final : public ColoredPanel {
public:
    /// Draws in the piece of `arroundRoot`, if given. It answers at once, and removes itself when it is done.
    void Brust(Board* arroundRoot, Answer Complete) override;

private:
    Routine Co_Brust(Board* feeder);
};

#pragma once

#include "match/layers/WearingPanel.h"

class KeyItem;

/// A cage that only keys open. Every key that bursts flies to every such cage and takes one `Defence` off it.
class BottleCagePanel final : public WearingPanel {
public:
    BottleCagePanel();

    /// Sends a copy of the bursting key on its way. The cage's cell is busy until it has landed.
    void BottleBrust(KeyItem* key);

private:
    /// Runs on the cage's cell, since an earlier key may open the cage meanwhile.
    static Routine Co_BottleBrust(Handle<BottleCagePanel> cage, Board* from, ColorType color);
    void Unlock();
};

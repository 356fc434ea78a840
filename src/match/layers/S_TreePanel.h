#pragma once

#include "match/layers/WearingPanel.h"

/// A surprise tree: a block whose last hit leaves a piece, drawn from the stage's weights.
class S_TreePanel final : public WearingPanel {
public:
    S_TreePanel();

    void ItemCreate();

private:
    void OnHit() override;
};

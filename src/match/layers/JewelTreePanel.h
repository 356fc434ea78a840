#pragma once

#include "match/layers/Panel.h"

class Item;

/// A 2 x 2 tree that grows a jewel with every hit. With four it tosses the stage's four gifts onto plain pieces and
/// begins again. It never wears out, so it answers every hit with false, but only when it has finished.
class JewelTreePanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Takes the jewels off.
    void Init();
    void Brust(Board* arroundRoot, Answer Complete) override;

    // Set by the template

    std::vector<SpriteRenderer*> m_ListJewel;
    bool m_RandJewel = true;  ///< The jewels grow in any order.

    int JewelCnt = 0;
    bool IsProcess = false;

private:
    using Gifts = std::vector<Handle<Item>>;

    Routine Co_Process(Answer Complete);
    void GrowJewel();
    Routine Harvest();
    Gifts MakeGifts();
    Routine HandOut(Gifts gifts);
};

#pragma once

#include <array>

#include "frame/windows/BaseWindow.h"

/// Sells a pack of a booster that has run out, or sends a player who is short of coins on to the shop. The board takes
/// no touch while it is open.
class ItemBuyWindow final : public BackBaseWindow {
public:
    static constexpr int kPackSize = 4;

    Text* m_titleTxt = nullptr;
    Text* m_buyLabel = nullptr;
    Text* m_itemPriceLabel = nullptr;
    /// The picture of each booster.
    std::array<Node*, 3> itemeffectlist{};

    /// To be called right after opening. The window closes again when the price table has no row for that booster.
    void SetItem(int itemkind);
    void itembuy();

    void OnInit() override {}
    void BackButtonClick() override { Close(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_itemkind = 0;
    int m_itemPrice = 0;
};

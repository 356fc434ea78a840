#pragma once

#include <array>
#include <vector>

#include "frame/data/TableRows.h"
#include "frame/windows/BaseWindow.h"
#include "screens/map/CoinCountUp.h"

/// Shows what the player owns and the offers of the store table, and gives coins for a video every few minutes.
/// Opened in a stage, it blocks the board.
class ShopWindow final : public BackBaseWindow {
public:
    std::vector<Node*> m_content;  ///< The rows, from the top, each with a `ShopItem`.
    Text* m_nowGold = nullptr;
    Text* m_itemCountLabel1 = nullptr;
    Text* m_itemCountLabel2 = nullptr;
    Text* m_itemCountLabel3 = nullptr;
    Text* m_freeCoinTime = nullptr;  ///< Shown only while the free coins rest.

    /// The table's offers of one sale type, in its order.
    static std::vector<ShopList> GetShopList(int saletype);
    /// Fills the rows, and hides those that the table has no offer for.
    void GridSetting();
    void ShopPopSetting() { GridSetting(); }

    void freecoinclick();
    void VideoRewardResultSetting() const;
    void AdsRewardResult();
    /// Gives the player coins and counts them up.
    void GoldSetting(int rewardmoney);
    /// Shows the booster counts anew, and pulses those that have changed.
    void UpdateItemCount();
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Gives the labels that have changed.
    std::vector<Node*> ShowItemCounts();
    void AddMyGold(int gain);
    Routine Co_Update();
    Routine ShowAd();

    CoinCountUp m_coinCount;
    float m_defultFontSize = 0;
    std::array<int, 3> m_itemCount{};  ///< As last shown.
};

/*
 * Sells one pack of a booster for coins. SetItem looks up the price and keeps it with the
 * booster's index, and itembuy charges that same price, so the player pays what the label shows.
 * Opening the window locks the board's touch, and closing it hands the touch back unless the shop
 * is active.
 */
#include "screens/stage/ItemBuyWindow.h"

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/FirebaseManager.h"

namespace {

/// In the price table the boosters follow the four continues.
constexpr std::size_t kFirstBoosterRow = 4;

// Does nothing outside a stage.
void SetBoardTouch(TouchState state) {
    if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) MatchManager::Instance()->m_TouchState = state;
}

}  // namespace

void ItemBuyWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    SetBoardTouch(TouchState::NotTouch);
}

void ItemBuyWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // With the shop active the board stays locked behind it.
    if (!WindowManager::Instance()->IsActive(WindowIds::shop_window)) SetBoardTouch(TouchState::Switching);
}

void ItemBuyWindow::SetItem(int itemkind) {
    const TableDataManager& tables = *TableDataManager::Instance();
    // Booster 2, for example, is priced in row 6.
    const std::size_t row = kFirstBoosterRow + itemkind;
    if (row >= tables.m_buyprice.size()) {
        WindowManager::Instance()->Close(this);
        return;
    }
    m_itemkind = itemkind;
    m_itemPrice = tables.m_buyprice[row].buyprice;
    // Compares pointers, so just the chosen booster's picture is left showing.
    for (Node* picture : itemeffectlist) picture->SetActive(picture == itemeffectlist[itemkind]);
    m_titleTxt->SetText(tables.GetLocalizeText(185));
    m_buyLabel->SetText(tables.GetLocalizeText(186));
    m_itemPriceLabel->SetText(std::to_string(m_itemPrice));
}

// Closes the window whether or not the coins suffice; a player who is short finds the shop
// instead.
void ItemBuyWindow::itembuy() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    if (assets.IsCoin(m_itemPrice)) {
        SoundManager::Instance()->PlayEffect("buy");
        // Saved by `AddItem`, so that the coins and the boosters reach the disk together.
        assets.SubCoin(m_itemPrice, false);
        assets.AddItem(m_itemkind, kPackSize);
        FirebaseManager::Instance()->LogEvent_UseGold(MatchManager::Instance()->m_StageIndex,
                                                      "Item_" + std::to_string(m_itemkind), m_itemPrice);
        Close();
    } else {
        Close();
        WindowManager::Instance()->Open(WindowIds::shop_window);
    }
    // Both branches end here, and after a purchase the booster's button trades its plus for the
    // new count.
    UI_ThreeMatch::Instance()->CashItemUpdate(m_itemkind);
}

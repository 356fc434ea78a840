/*
 * Draws boosters, shows them in the reward chest and settles up in the receipt, which the chest
 * calls after granting. The two drawn numbers are shared by both kinds of offer and survive a
 * chest that was never received, so reopening it does not reroll them.
 */
#include "screens/rewards/BoosterOffer.h"

#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/WindowManager.h"
#include "screens/rewards/AdRewardWindow.h"

namespace {

int RandomBooster() {
    // The upper bound is taken as excluded, matching `Booster`, which rejects `ITEM_IDX_MAX`.
    return RulesRandom().Range(PlayerAssetManager::ITEM_IDX_MIN, PlayerAssetManager::ITEM_IDX_MAX);
}

void OpenChest(bool withSound, AdRewardWindow::ItemType first, int count, int booster,
               AdRewardWindow::Receipt receipt) {
    const TableDataManager& texts = *TableDataManager::Instance();
    auto* chest = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window, withSound);
    // Without a window the receipt is dropped: no stars are paid and the draw is kept.
    if (!chest) return;
    chest->SetItem(texts.GetLocalizeText(AdRewardWindow::kTitleText), texts.GetLocalizeText(AdRewardWindow::kInfoText),
                   first, AdRewardWindow::Booster(booster), count, 1, std::move(receipt));
}

}  // namespace

void BoosterOffer::OpenStarExchange(Action onPaid) {
    if (m_exchangesItme0 == kNotDrawn) m_exchangesItme0 = RandomBooster();
    while (m_exchangesItme1 == kNotDrawn || m_exchangesItme1 == m_exchangesItme0) m_exchangesItme1 = RandomBooster();

    OpenChest(true, AdRewardWindow::Booster(m_exchangesItme0), 1, m_exchangesItme1, [this, onPaid](int, int, int) {
        // In this order, since counting the exchange raises the price.
        PlayerAssetManager& assets = *PlayerAssetManager::Instance();
        assets.SubStar(assets.GetMaxExchangesStar(), false, true);
        assets.AddExchangesStar(1, true);
        // Done before `onPaid`, so a chest opened from there gets a new draw.
        Forget();
        if (onPaid) onPaid();
    });
}

void BoosterOffer::OpenGift(int coins, std::function<void(int)> onReceived) {
    if (m_exchangesItme1 == kNotDrawn) m_exchangesItme1 = RandomBooster();
    OpenChest(false, AdRewardWindow::ItemType::Gold, coins, m_exchangesItme1, [this, onReceived](int count1, int, int) {
        Forget();
        // The count includes a video's doubling: a gift of 50 coins reports 100.
        onReceived(count1);
    });
}

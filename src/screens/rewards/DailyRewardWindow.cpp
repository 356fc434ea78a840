/*
 * Picks a random row of the reward table, grants it straight away and then serves only to show
 * what was given. The row's type selects coins or a booster, and its reward is the amount or the
 * item number respectively; a row of another type gives nothing.
 */
#include "screens/rewards/DailyRewardWindow.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/time/TimeManager.h"
#include "screens/rewards/AdRewardWindow.h"

namespace {

constexpr int kTitleText = 119;
constexpr int kOkText = 10;
// Booster names follow one another in the text table, so item 2 is read from 48 + 2 = 50.
constexpr int kFirstBoosterName = 48;

constexpr int kCoinRow = 0;
constexpr int kBoosterRow = 1;

}  // namespace

void DailyRewardWindow::OnInit() {
    const TableDataManager& tables = *TableDataManager::Instance();
    m_title->SetText(tables.GetLocalizeText(kTitleText));
    m_button->SetText(tables.GetLocalizeText(kOkText));
    m_dailyRewardLabel->SetText("");
    TimeManager::Instance()->SetDailyReward();
    // `Pick` needs at least one row; with an empty table the window opens with its label blank.
    if (tables.m_DailyReward.empty()) return;

    const DailyReward& row = RulesRandom().Pick(tables.m_DailyReward);
    m_dailyRewardSpr->GetNode().SetActive(true);
    if (row.type == kBoosterRow) GiveBooster(row.reward);
    if (row.type == kCoinRow) GiveCoins(row.reward);
}

void DailyRewardWindow::GiveBooster(int itemtype) {
    // If the item is not added, picture and label stay untouched, so no gift is announced that was
    // not given.
    if (!PlayerAssetManager::Instance()->AddItem(itemtype, 1)) return;
    m_dailyRewardSpr->SetSprite(AdRewardWindow::IconOf(AdRewardWindow::Booster(itemtype)));
    m_dailyRewardLabel->SetText(TableDataManager::Instance()->GetLocalizeText(kFirstBoosterName + itemtype) + " x1");
}

void DailyRewardWindow::GiveCoins(int DailyRewardcnt) {
    m_dailyRewardSpr->SetSprite(AtlasManager::Instance()->GetSprite("gold_02"));
    m_dailyRewardLabel->SetText(std::to_string(DailyRewardcnt));
    PlayerAssetManager::Instance()->AddCoin(DailyRewardcnt, true);
}

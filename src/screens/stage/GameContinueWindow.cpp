/*
 * Offers to continue a stage and settles how that is paid. SetUI must come first: it stores the
 * kind of offer, the fail count and the price, on which the badges and the later click depend.
 * Click_Continue then chooses between coins, a rewarded video and nothing to pay, and each
 * successful path ends in PlayOn, which closes the window and passes the kind of offer to the
 * MissionManager. Giving up leads to the game over window instead.
 */
#include "screens/stage/GameContinueWindow.h"

#include "engine/text/Text.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace {

constexpr int kPlayOnText = 38;
constexpr int kLevelText = 39;
constexpr int kOutOfMovesText = 44;
constexpr int kGiveUpText = 45;
constexpr int kTimeBombText = 47;

/// The price of this continue holds for all later ones.
constexpr int kDearestContinue = 3;

bool IsFreeStage() {
    return MatchManager::Instance()->m_StageIndex <= MatchDefine::GameContinueFreeStageMax;
}

// The fail count is the row itself, capped at 3: a count of 2 reads row 2, a count of 5 reads row
// 3. A table too short for the row gives a price of 0.
int PriceOf(int failCnt) {
    const std::vector<BuyPrice>& prices = TableDataManager::Instance()->m_buyprice;
    const int row = std::min(failCnt, kDearestContinue);
    return row < std::ssize(prices) ? prices[row].buyprice : 0;
}

}  // namespace

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    m_continueType = continueType;
    m_failCnt = failCnt;
    m_continueGold = PriceOf(failCnt);

    const TableDataManager& texts = *TableDataManager::Instance();
    // Relies on the order of the enum: Bomb_MovePlus and all values after it are offers about time
    // bombs.
    const bool isForBombs = continueType >= GameContinueType::Bomb_MovePlus;
    m_title->SetText(texts.GetLocalizeText(kLevelText) + " " + MatchManager::Instance()->GetStageText());
    m_infoTxt->SetText(texts.GetLocalizeText(isForBombs ? kTimeBombText : kOutOfMovesText));
    m_keepPlay->SetText(texts.GetLocalizeText(kPlayOnText));
    m_Endgame->SetText(texts.GetLocalizeText(kGiveUpText));
    // "FREE" reads the same in every language.
    m_continueGoldLabel->SetText(IsFreeStage() ? "FREE" : WithThousandsSeparators(m_continueGold));
    // The value of the offer is the index of its picture, so the order of m_continueList must
    // match the enum. A value beyond the list hides them all.
    for (int i = 0; i < std::ssize(m_continueList); ++i)
        m_continueList[i]->SetActive(i == static_cast<int>(continueType));
    ShowBadges();
    // Needs ShowBadges before it, since it fills in the balance only while its display is active.
    nowGoldSetting();
}

void GameContinueWindow::ShowBadges() {
    const bool takesVideo = !IsFreeStage() && m_failCnt == 1;
    m_continuGold->SetActive(!takesVideo);
    m_freeContinue->SetActive(takesVideo);
    if (takesVideo && !AdManager::Instance()->IsAdRewardedReady()) return;
    m_nowgold->GetNode().Parent()->SetActive(!IsFreeStage() && !takesVideo);
}

void GameContinueWindow::nowGoldSetting() {
    if (m_nowgold->GetNode().Parent()->IsActive()) m_nowgold->SetText(PlayerAssetManager::Instance()->GetCoinSting());
}

// In a paid stage a fail count other than 1 costs coins, and a count of 1 plays a video. If no
// video is ready, that first continue is granted at once, as in a free stage.
void GameContinueWindow::Click_Continue() {
    // The reward of a video that has just closed is still on its way, and is this very continue.
    AdManager& ads = *AdManager::Instance();
    if (ads.IsBusy()) return;
    SoundManager::Instance()->PlayEffect("play_click");
    if (!IsFreeStage() && m_failCnt != 1) {
        PayAndPlayOn();
    } else if (!IsFreeStage() && ads.IsAdRewardedReady()) {
        // The window stays open behind the video; only the reward callback closes it, through
        // PlayOn.
        ads.ShowRewardedVideo("Continue", [this] { PlayOn(); });
    } else {
        PlayOn();
    }
}

void GameContinueWindow::PayAndPlayOn() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    // With too few coins the shop opens on top and this window stays, so the player can come back
    // and press again.
    if (!assets.IsCoin(m_continueGold)) {
        WindowManager::Instance()->Open(WindowIds::shop_window);
        return;
    }
    assets.SubCoin(m_continueGold, true);
    PlayOn();
    FirebaseManager::Instance()->LogEvent_UseGold(MatchManager::Instance()->m_StageIndex, "Continu", m_continueGold);
}

void GameContinueWindow::PlayOn() {
    Close();
    MissionManager::Instance()->ContinueBonus(m_continueType);
}

// Also the way of the back button, so it waits for a pending video reward just as Click_Continue
// does.
void GameContinueWindow::Click_EndGame() {
    if (AdManager::Instance()->IsBusy()) return;
    SoundManager::Instance()->PlayEffect("play_click");
    SoundManager::Instance()->PlayEffect("buy");
    Close();
    WindowManager::Instance()->Open(WindowIds::game_over_window);
}

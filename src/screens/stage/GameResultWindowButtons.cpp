// The result window's buttons: the ways on, the star exchange and the two videos.

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "frame/GameManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/time/TimeManager.h"
#include "frame/widgets/ButtonControl.h"
#include "match/MatchManager.h"
#include "screens/AdPrompts.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/stage/GameResultWindow.h"
#include "screens/stage/TutorialManager.h"
#include "services/AdManager.h"

namespace {

constexpr const char* kPlacement = "AdditionalCoin";

// Asked when a window's closing action runs, by which time the match may have been left already.
bool IsInStage() {
    return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

}  // namespace

// A press during the presentation is stored as a callback, and a later press replaces it, so just
// the last one counts. starEffect runs it after the final star, when it passes through this check
// again. After the presentation nothing is stored: a press while ads are busy is dropped.
bool GameResultWindow::Accepts(void (GameResultWindow::*press)()) {
    if (!m_aniEnd) onAniEndEvent = [this, press] { (this->*press)(); };
    // While the ads are busy, the reward of a video that has just closed is still on its way.
    return m_aniEnd && !AdManager::Instance()->IsBusy();
}

// Does not go through Accepts, so it works in the middle of the presentation. Nothing is lost by
// that, since OnInit has already saved the records and granted the coins.
void GameResultWindow::restartclick() {
    if (AdManager::Instance()->IsBusy()) return;
    // The last star may yet land while the window closes.
    onAniEndEvent = nullptr;
    CloseCall = [] { GameManager::Instance()->GameStart(MatchManager::Instance()->m_StageIndex); };
    Close();
    SoundManager::Instance()->PlayEffect("play_click");
}

void GameResultWindow::nextlevelclick() {
    if (!Accepts(&GameResultWindow::nextlevelclick)) return;
    CloseCall = GoToNextStage;
    // The exchange returns the old value, so the first press gets false and goes on, while a
    // second press during the interstitial stops here. OnInit clears the flag for the next
    // opening.
    if (std::exchange(m_nextLevelClick, true)) return;
    SoundManager::Instance()->PlayEffect("play_click");
    AfterInterstitial([this] { Close(); });
    UI_WorldMap::Instance()->isNextLevel(true);
}

// Goes on only from the newest stage: with CompleteStage and NowPlayStage both 12 it starts 13.
// After a replay of stage 5, or after the last stage, it ends the game state instead.
void GameResultWindow::GoToNextStage() {
    if (!IsInStage()) return;
    const StageItemManager& stages = *StageItemManager::Instance();
    if (stages.isLastStage() || stages.CompleteStage != stages.NowPlayStage) return GameManager::Instance()->GameEnd();
    TutorialManager::Instance()->Tutorial_End();
    GameManager::Instance()->GameStart(stages.CompleteStage + 1);
}

void GameResultWindow::PlayExit() {
    if (!Accepts(&GameResultWindow::PlayExit)) return;
    AfterInterstitial([this] {
        // Set only once the interstitial is done, right before the window closes.
        CloseCall = [] {
            if (IsInStage()) GameManager::Instance()->GameEnd();
        };
        Close();
    });
}

void GameResultWindow::OnClickExchangesStar() {
    // A press kept from the presentation comes through here again, so the stars are checked at the
    // time it is acted on.
    if (!Accepts(&GameResultWindow::OnClickExchangesStar) || !PlayerAssetManager::Instance()->IsExchangesStar()) return;
    ShowAds(false);
    m_offer.OpenStarExchange([this] {
        UpdateAssets();
        ShowAds(true);
    });
}

void GameResultWindow::OnClickAdGold() {
    if (!Accepts(&GameResultWindow::OnClickAdGold) || !RequireVideo()) return;
    AdManager::Instance()->ShowRewardedVideo(kPlacement, [this] {
        // The reward can be taken once per opening: nothing enables the button again until OnInit.
        // The count shown and the player's balance are separate, so both are raised below.
        EnableButton(*m_adGoldBtn, false);
        CountExtraCoins(PlayerAssetManager::RESULT_AD_COIN, true);
        PlayerAssetManager::Instance()->AddCoin(PlayerAssetManager::RESULT_AD_COIN, true);
    });
}

void GameResultWindow::OnClickAdItem() {
    // The cool time is tested at the press as well, because the button's state was set when the
    // window opened.
    if (!Accepts(&GameResultWindow::OnClickAdItem) || TimeManager::Instance()->IsAdGiftCoolTime()) return;
    if (RequireVideo()) AdManager::Instance()->ShowRewardedVideo(kPlacement, [this] { OpenGift(); });
}

void GameResultWindow::OpenGift() {
    EnableButton(*m_adItemBtn, false);
    ShowAds(false);
    // This callback raises only the count shown. The cool time starts when the offer is done, not
    // when the video ends.
    m_offer.OpenGift(PlayerAssetManager::RESULT_AD_COIN, [this](int coins) {
        CountExtraCoins(coins, false);
        ShowAds(true);
        TimeManager::Instance()->SetAdGiftCoolTime();
    });
}

// Sets the shown sum outright and clears addgold, because Co_CountGold would otherwise add the
// last star's coins again. With 30 earned and 50 extra, nowgold becomes 80, 0 is added, and the
// label reads +80 without swelling.
void GameResultWindow::CountExtraCoins(int coins, bool bSound) {
    m_totalRewardGold += coins;
    nowgold = m_totalRewardGold;
    addgold = 0;
    RewardGoldSetting(bSound);
}

void GameResultWindow::EnableButton(Node& button, bool enabled) {
    button.Get<Button>()->SetInteractable(enabled);
    button.Get<ButtonControl>()->BtnDisableSet(enabled);
}

// The banner follows `shown` alone, while the native panel also needs m_adChk.
void GameResultWindow::ShowAds(bool shown) {
    m_ad->SetActive(shown && m_adChk);
    if (shown) {
        AdManager::Instance()->Banner_Bottom_Show();
    } else {
        AdManager::Instance()->Banner_Bottom_Hide();
    }
}

Routine GameResultWindow::Co_CoolLabel() {
    // The wait sits in the loop's step, so the `continue` below still gives up the frame rather
    // than spinning.
    for (;; co_await NextFrame()) {
        const TimeSpan left = TimeManager::Instance()->GetAdGiftCoolTime();
        const bool isShown = left > TimeSpan::zero() && m_adItemBtn->IsActive();
        m_adItemCoolLabel->GetNode().SetActive(isShown);
        if (!isShown) continue;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
        // 605 seconds left give 10:05.
        m_adItemCoolLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    }
}

/*
 * Runs each arrival on the map: it hides the banner, logs the screen, then refreshes the asset bar
 * and the music. Unless the player has gone straight on to a next stage, it also offers a popup
 * and loads the ads that are not ready yet.
 */
#include "screens/map/UI_WorldMap.h"

#include "frame/GameManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/WindowManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace {

/// Players who have come this far are no longer asked for a rating.
constexpr int kRatingEndStage = 100;

// The branches are in order of priority, and the first that applies ends the search. Stage 99 is
// the last that can bring the rating prompt, which also needs an unrated game and a stage that
// `IsRateStage` accepts.
void OpenArrivalPopup(int completeStage) {
    TimeManager& time = *TimeManager::Instance();
    const bool hasRated = GameManager::Instance()->m_GameData.gameOption.RateRecodeChk;
    if (time.IsHotTime()) {
        time.HotTimeReward();
    } else if (time.IsDailyReward()) {
        WindowManager::Instance()->Open(WindowIds::daily_reward_window);
    } else if (!hasRated && completeStage < kRatingEndStage && time.IsRateStage(completeStage)) {
        WindowManager::Instance()->Open(WindowIds::rate_window);
        time.SetRateStage();
    }
}

}  // namespace

void UI_WorldMap::StartUI() {
    AdManager& ads = *AdManager::Instance();
    ads.Banner_Top_Hide();
    FirebaseManager::Instance()->LogScreen("WorldMap Screen", -1);
    if (!m_isNextLevel) {
        const int completeStage = StageItemManager::Instance()->CompleteStage;
        OpenArrivalPopup(completeStage);
        if (!ads.IsAdInterstitialReady()) ads.LoadInterstitial();
        if (!ads.IsAdRewardedReady()) ads.LoadRewardedVideo();
        WorldMapUI::instance()->SetBackground(completeStage);
    }
    UpdateUI();
}

void UI_WorldMap::UpdateUI() {
    WorldMapUI& bar = *WorldMapUI::instance();
    bar.UpdateAssets();
    // Asked again here, after any `HotTimeReward` of this arrival, so the icon follows the state
    // that call leaves.
    bar.ShopEvent(TimeManager::Instance()->IsHotTime());
    SoundManager::Instance()->PlayBGM("intro_bgm");
}

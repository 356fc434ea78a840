/*
 * Stands between a game action and its ad: one function tells the caller whether to go on, the
 * other takes over the action itself.
 */
#include "screens/AdPrompts.h"

#include "frame/data/TableDataManager.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/WindowManager.h"
#include "services/AdManager.h"

namespace {

constexpr int kNoVideoText = 199;

}  // namespace

bool RequireVideo() {
    AdManager& ads = *AdManager::Instance();
    if (ads.IsAdRewardedReady()) return true;
    auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window);
    if (notice) notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(kNoVideoText));
    // Requested even when the notice did not open. Nothing resumes the caller's action later, so
    // the player has to try again.
    ads.LoadRewardedVideo();
    return false;
}

void AfterInterstitial(Action next) {
    AdManager& ads = *AdManager::Instance();
    if (ads.IsInterstitial()) {
        ads.ShowInterstitial(std::move(next));
    } else {
        next();
    }
}

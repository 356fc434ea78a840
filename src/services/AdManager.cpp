/*
 * Routes each ad request to one of the listed providers and runs what has to follow a full-screen
 * ad. Banner calls choose a provider by its banner state, while full-screen calls offer the ad to
 * one provider after another until one takes it. The provider reports the end through a callback,
 * which starts a routine that waits out any pause, lowers m_isShowAd, loads the next ad and raises
 * the end signal. When nobody takes the ad, the same routine is started directly, so both outcomes
 * end alike.
 */
#include "services/AdManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/time/TimeManager.h"
#include "match/MatchManager.h"
#include "screens/map/StageItemManager.h"
#include "services/FirebaseManager.h"
#include "services/OutsideServices.h"

namespace {

/// No interstitial is shown until more stages than these have been cleared.
constexpr int kStagesWithoutInterstitials = 10;

// The two signals are static and outlast any AdManager, so their subscribers have to be dropped
// separately.
const engine::ResetOnUnload kReset([] {
    AdManager::ShowRewardEndCall.Clear();
    AdManager::ShowInterstitialEndCall.Clear();
});

}  // namespace

bool AdManager::HasProvider(Ads type) const {
    // The cast turns a negative value into a huge one, so this single comparison rejects both ends
    // of the range.
    return static_cast<std::size_t>(type) < AdManagers.size();
}

// The test may have effects: the full-screen calls pass one that tries to show the ad. The search
// therefore stops at the first provider that accepts, and the loop skips the preferred one so that
// it is not asked twice.
template <class Test>
AdBase* AdManager::Pick(Ads preferred, Test accepts) const {
    AdBase* first = HasProvider(preferred) ? AdManagers[static_cast<int>(preferred)] : nullptr;
    if (first && accepts(*first)) return first;
    for (AdBase* provider : AdManagers) {
        if (provider != first && accepts(*provider)) return provider;
    }
    return nullptr;
}

AdBase* AdManager::PickInState(Ads preferred, StateOf stateOf, AdBase::AdState state) const {
    return Pick(preferred, [&](const AdBase& provider) { return (provider.*stateOf)() == state; });
}

// Makes two full passes, so a banner on screen at a fallback provider wins over one that is merely
// ready at the preferred provider.
AdBase* AdManager::PickBanner(Ads preferred, StateOf stateOf) const {
    AdBase* shown = PickInState(preferred, stateOf, AdBase::AdState::Show);
    return shown ? shown : PickInState(preferred, stateOf, AdBase::AdState::Ready);
}

void AdManager::Init() {
    for (AdBase* provider : AdManagers) provider->Init();
}

void AdManager::LoadBanner() {
    for (AdBase* provider : AdManagers) provider->LoadBanner();
}

void AdManager::BannerDestory() {
    for (AdBase* provider : AdManagers) provider->BannerDestory();
}

bool AdManager::Banner_Top_Show() {
    // A banner already on screen is in the Show state, so it does not match here and is not shown
    // twice.
    AdBase* provider = PickInState(m_bannerTop_Type, &AdBase::TopBannerState, AdBase::AdState::Ready);
    if (provider) provider->Banner_Top_Show();
    // With no providers at all the answer is true; false means that providers exist but none has
    // this banner ready.
    return provider || AdManagers.empty();
}

bool AdManager::Banner_Bottom_Show() {
    AdBase* provider = PickInState(m_bannerBottom_Type, &AdBase::BottomBannerState, AdBase::AdState::Ready);
    if (provider) provider->Banner_Bottom_Show();
    return provider || AdManagers.empty();
}

void AdManager::Banner_Top_Hide() {
    for (AdBase* provider : AdManagers) provider->Banner_Top_Hide();
}

void AdManager::Banner_Bottom_Hide() {
    for (AdBase* provider : AdManagers) provider->Banner_Bottom_Hide();
}

float AdManager::Banner_Height() const {
    const AdBase* provider = PickBanner(m_bannerTop_Type, &AdBase::TopBannerState);
    return provider ? provider->Banner_Height() : 0;
}

float AdManager::Banner_Medium_Height() const {
    const AdBase* provider = PickBanner(m_bannerBottom_Type, &AdBase::BottomBannerState);
    return provider ? provider->Banner_Medium_Height() : 0;
}

bool AdManager::IsBannerTopReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsBannerTopReady);
}

bool AdManager::IsBannerBottomReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsBannerBottomReady);
}

bool AdManager::IsAdInterstitialReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdInterstitialReady);
}

bool AdManager::IsAdRewardedReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdRewardedReady);
}

void AdManager::LoadNativeAd() {
    for (AdBase* provider : AdManagers) provider->LoadNativeAd();
}

void AdManager::LoadInterstitial() {
    for (AdBase* provider : AdManagers) {
        // Providers with an ad in hand are passed over, so this can be called after every show.
        if (!provider->IsAdInterstitialReady()) provider->LoadInterstitial();
    }
}

bool AdManager::IsInterstitial() const {
    // All three conditions must hold; with the limit at 10, a CompleteStage of 10 is refused and
    // 11 passes.
    return !GameManager::Instance()->m_GameData.IsAdFree() &&
           StageItemManager::Instance()->CompleteStage > kStagesWithoutInterstitials &&
           TimeManager::Instance()->IsAdTime();
}

void AdManager::ShowInterstitial(Action interstitialCall) {
    // Every provider receives its own copy of this callback, so one that declines leaves it intact
    // for the next one and for the direct call at the end.
    const Action complete = [this, interstitialCall] { StartRoutine(Co_InterstitialCall(interstitialCall)); };
    // Raised even when no provider exists, because Co_InterstitialCall runs in every case and
    // lowers it again.
    m_isShowAd = true;
    if (HasProvider(m_interstitial_Type)) {
        ShowInterstitialLog();
        if (Pick(m_interstitial_Type, [&](AdBase& provider) { return provider.ShowInterstitial(complete); })) return;
    }
    complete();
}

void AdManager::ShowInterstitialLog() {
    outside::Attribution().TrackEvent(FirebaseManager::log_ad_interstitial);
}

Routine AdManager::Co_InterstitialCall(Action interstitialCall) {
    while (isPaused) co_await NextFrame();
    // The caller's action runs while IsShowAd is still true; the subscribers of the end signal,
    // called last, already see it false.
    RunOnce(interstitialCall);
    m_isShowAd = false;
    LoadInterstitial();
    TimeManager::Instance()->SetAdTime();
    FirebaseManager::Instance()->Log_Retention_inter_ad();
    ShowInterstitialEndCall();
}

void AdManager::LoadRewardedVideo() {
    for (AdBase* provider : AdManagers) {
        if (!provider->IsAdRewardedReady()) provider->LoadRewardedVideo();
    }
}

void AdManager::ShowRewardedVideo(const std::string& log, Action rewardSucceedCall) {
    const Action reward = [this, rewardSucceedCall] {
        // The handle is kept so that IsBusy stays true between the close of the video and the
        // grant.
        m_grant = StartRoutine(Co_RewardSucceedCall(rewardSucceedCall));
    };
    const Action close = [this] { StartRoutine(Co_RewardCloseCall()); };
    if (HasProvider(m_rewardedVideo_Type)) {
        ShowRewardedVideoLog(log);
        m_isShowAd = true;
        const auto shows = [&](AdBase& provider) { return provider.ShowRewardedVideo(reward, close); };
        if (Pick(m_rewardedVideo_Type, shows)) return;
    }
    // Reached when no provider took the video. The reward callback is then never called, and only
    // the closing steps run.
    close();
}

void AdManager::ShowRewardedVideoLog(const std::string& log) {
    outside::Attribution().TrackEvent(FirebaseManager::log_ad_rewardedvideo);
    const MatchManager* match = MatchManager::Instance();
    // Outside a match the location is logged with stage 0; the null test also guards the read of
    // m_StageIndex.
    const bool isInStage = match && GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
    FirebaseManager::Instance()->LogEvent_AdLocation(isInStage ? match->m_StageIndex : 0, log);
}

Routine AdManager::Co_RewardSucceedCall(Action rewardSucceedCall) {
    while (isPaused || m_isShowAd) co_await NextFrame();
    RunOnce(rewardSucceedCall);
}

Routine AdManager::Co_RewardCloseCall() {
    while (isPaused) co_await NextFrame();
    // Nothing from here to the signal suspends the routine, so a waiting grant cannot resume
    // before ShowRewardEndCall has been raised.
    m_isShowAd = false;
    LoadRewardedVideo();
    FirebaseManager::Instance()->Log_Retention_reward_ad();
    ShowRewardEndCall();
}

/*
 * Drives four ad units through the mediation service and tracks each with its own AdState. A load
 * request sets the state to Loading, and the service's notices later move it to Ready or back to
 * None. Showing a full-screen ad stores the caller's completions first; the notices for reward,
 * close and display failure then run or drop them. Init has to run before any of this works, since
 * it both starts the service and subscribes the handlers.
 */
#include "services/AppLovinAd_Manager.h"

#include "engine/Application.h"
#include "frame/GameManager.h"
#include "platform/Settings.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "services/OutsideServices.h"

using platform::AdFormat;

AppLovinAd_Manager::AppLovinAd_Manager()
    : m_topBannerAd_Id(engine::App().Settings().Text("ads.units.topBanner")),
      m_bottomBannerAd_Id(engine::App().Settings().Text("ads.units.bottomBanner")),
      m_interstitialAd_Id(engine::App().Settings().Text("ads.units.interstitial")),
      m_rewardedVideoAd_Id(engine::App().Settings().Text("ads.units.rewardedVideo")) {}

void AppLovinAd_Manager::Init() {
    platform::AdMediation& service = outside::Ads();
    service.SetServiceKey(engine::App().Settings().Text("ads.serviceKey"));
    // The callback holds a reference to the service, which must outlive the initialization.
    service.Initialize([&service] {
        if (GameManager::AdTest()) service.ShowMediationDebugger();
    });
    service.SetMuted(true);
    SubscribeToNotices();
}

void AppLovinAd_Manager::SubscribeToNotices() {
    using enum AdFormat;
    using enum platform::AdNotice;
    using Self = AppLovinAd_Manager;
    // Binds a member function to this object without owning it, so the subscriptions have to be
    // removed before the object is gone; OnDestroy does that.
    const auto on = [this](AdFormat format, platform::AdNotice notice, void (Self::*handler)(const AdInfo&)) {
        outside::Ads().Subscribe(this, format, notice, std::bind_front(handler, this));
    };
    // Both banner formats share their handlers, which tell the two apart by the unit identifier in
    // the notice.
    for (const AdFormat banner : {Banner, MediumRectangle}) {
        on(banner, Loaded, &Self::BannerAdLoaded);
        on(banner, LoadFailed, &Self::BannerAdFailedToLoad);
        on(banner, RevenuePaid, &Self::BannerAdPaidEvent);
    }
    on(Interstitial, Loaded, &Self::InterstitialAdLoaded);
    on(Interstitial, LoadFailed, &Self::InterstitialAdFailedToLoad);
    on(Interstitial, Hidden, &Self::InterstitialAdAdClosed);
    on(Interstitial, DisplayFailed, &Self::InterstitialAdDisplayFailed);
    on(Interstitial, RevenuePaid, &Self::InterstitialAdPaidEvent);
    on(Rewarded, Loaded, &Self::RewardedVideoAdLoaded);
    on(Rewarded, LoadFailed, &Self::RewardedVideoAdFailedToLoad);
    on(Rewarded, Hidden, &Self::RewardedVideoAdAdClosed);
    on(Rewarded, DisplayFailed, &Self::RewardedVideoAdDisplayFailed);
    on(Rewarded, RewardReceived, &Self::RewardedVideoAdRewarded);
    on(Rewarded, RevenuePaid, &Self::RewardedPaidEvent);
}

void AppLovinAd_Manager::OnDisable() {
    outside::Ads().Unsubscribe(this);
}

void AppLovinAd_Manager::OnDestroy() {
    BannerDestory();
    outside::Ads().Unsubscribe(this);
}

bool AppLovinAd_Manager::Load(AdFormat format, const std::string& unit, AdState& state) {
    // None and Show both let a request through. A full-screen unit stays in Show once its ad has
    // been used, and that is what allows the next one to be loaded.
    if (unit.empty() || state == AdState::Loading || state == AdState::Ready) return false;
    // Set before the request, so that a notice raised inside the call is not overwritten with
    // Loading.
    state = AdState::Loading;
    outside::Ads().Load(format, unit);
    return true;
}

// Banners

float AppLovinAd_Manager::CanvasHeightOf(const std::string& unit) {
    constexpr float kCanvasHeight = 1136;
    constexpr float kLayoutUnitsPerInch = 160;
    // Dividing the dpi by 160 gives pixels per layout unit, and 1136 over the screen height turns
    // pixels into canvas units. At 480 dpi on a screen 2272 pixels high the scale is 3 * 0.5 =
    // 1.5, so a layout height of 50 becomes 75.
    const float scale = outside::ScreenDpi() * kCanvasHeight / engine::App().ScreenSize().y / kLayoutUnitsPerInch;
    return outside::Ads().LayoutHeight(unit) * scale;
}

void AppLovinAd_Manager::LoadBanner() {
    LoadBannerTop();
    LoadBannerBottom();
}

void AppLovinAd_Manager::LoadBannerTop() {
    // The parameter is set only when a request has really gone out.
    if (!Load(AdFormat::Banner, m_topBannerAd_Id, m_topBannerState)) return;
    outside::Ads().SetExtraParameter(m_topBannerAd_Id, "adaptive_banner", "true");
}

void AppLovinAd_Manager::LoadBannerBottom() {
    Load(AdFormat::MediumRectangle, m_bottomBannerAd_Id, m_bottomBannerState);
}

void AppLovinAd_Manager::BannerDestory() {
    outside::Ads().Destroy(m_topBannerAd_Id);
    outside::Ads().Destroy(m_bottomBannerAd_Id);
}

bool AppLovinAd_Manager::ShowBanner(const std::string& unit, AdState& state) {
    // A banner still loading, or one already on screen, is refused, and the service is not called.
    if (state != AdState::Ready) return false;
    outside::Ads().Show(unit);
    state = AdState::Show;
    return true;
}

void AppLovinAd_Manager::HideBanner(const std::string& unit, AdState& state) {
    outside::Ads().Hide(unit);
    state = AdState::Ready;
}

void AppLovinAd_Manager::SetBannerState(const std::string& unit, AdState state) {
    // A notice for a unit that matches neither identifier changes nothing.
    if (unit == m_topBannerAd_Id) m_topBannerState = state;
    if (unit == m_bottomBannerAd_Id) m_bottomBannerState = state;
}

// Full-screen ads. One that fails to appear ends like one closed at once, so that nobody waits for it for ever.

void AppLovinAd_Manager::RunCloseCall(Action& call) {
    // An end notice without a stored completion stops here, before the sound is touched.
    if (!call) return;
    AdManager::Instance()->LoadSoundSettingAndPlay();
    RunOnce(call);
}

void AppLovinAd_Manager::LoadInterstitial() {
    Load(AdFormat::Interstitial, m_interstitialAd_Id, m_interstitialState);
}

bool AppLovinAd_Manager::ShowInterstitial(Action interstitialCall) {
    // Our own state only remembers the last notice, so the service is asked as well. Refusing
    // before the completion is stored lets the caller turn to another provider.
    if (!IsAdInterstitialReady() || !outside::Ads().IsReady(m_interstitialAd_Id)) return false;
    // Stored before Show, so that it is in place even if the service reports the end during that
    // call.
    m_interstitialCall = std::move(interstitialCall);
    outside::Ads().Show(m_interstitialAd_Id);
    return true;
}

void AppLovinAd_Manager::InterstitialAdAdClosed(const AdInfo&) {
    // Has to leave Ready before the completion runs: that completion leads back to
    // LoadInterstitial, and Load refuses a unit that still counts as ready.
    m_interstitialState = AdState::Show;
    RunCloseCall(m_interstitialCall);
}

void AppLovinAd_Manager::InterstitialAdDisplayFailed(const AdInfo&) {
    m_interstitialState = AdState::None;
    // The replacement is requested before the completion runs. When AdManager then asks for a load
    // too, the unit is already Loading and the second request is dropped.
    LoadInterstitial();
    RunCloseCall(m_interstitialCall);
}

void AppLovinAd_Manager::LoadRewardedVideo() {
    Load(AdFormat::Rewarded, m_rewardedVideoAd_Id, m_rewardedVideoState);
}

bool AppLovinAd_Manager::ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) {
    if (!IsAdRewardedReady() || !outside::Ads().IsReady(m_rewardedVideoAd_Id)) return false;
    // Both callbacks replace those of the previous show, including a reward callback that was
    // never earned.
    m_rewardSucceedCall = std::move(rewardSucceedCall);
    m_rewardCloseCall = std::move(rewardCloseCall);
    outside::Ads().Show(m_rewardedVideoAd_Id);
    return true;
}

void AppLovinAd_Manager::RewardedVideoAdRewarded(const AdInfo&) {
    m_rewardedVideoState = AdState::Show;
    // Runs at the moment the reward is reported, possibly with the video still open; AdManager
    // itself delays the actual grant until the close.
    RunOnce(m_rewardSucceedCall);
}

void AppLovinAd_Manager::RewardedVideoAdAdClosed(const AdInfo&) {
    m_rewardedVideoState = AdState::Show;
    // The reward callback is left alone, so a reward reported after the close still counts.
    RunCloseCall(m_rewardCloseCall);
}

void AppLovinAd_Manager::RewardedVideoAdDisplayFailed(const AdInfo&) {
    m_rewardedVideoState = AdState::None;
    LoadRewardedVideo();
    // A video that never appeared must not pay out, so the reward is discarded before the close is
    // announced.
    m_rewardSucceedCall = nullptr;
    RunCloseCall(m_rewardCloseCall);
}

// Revenue

void AppLovinAd_Manager::LogRevenue(const AdInfo& ad) {
    AdPaidEventLog(ad.revenue, ad.revenuePrecision, ad.networkName, ad.networkPlacement);
}

// The scale of the amount and the precision in the place of the currency are what the receiving side expects.
void AppLovinAd_Manager::AdPaidEventLog(double amount, const std::string& currencyCode,
                                        const std::string& adapterClassName, const std::string& place) {
    // Revenue goes out twice: as an amount with its network, where 2,500,000 becomes 2.5, and then
    // as a plain event that carries the placement.
    outside::Attribution().TrackAdRevenue({.source = "admob_sdk",
                                           .amount = amount / 1'000'000,
                                           .currency = currencyCode,
                                           .network = adapterClassName,
                                           .parameters = {{"network", adapterClassName}}});
    outside::Attribution().TrackEvent(FirebaseManager::log_ad_revenue, {{"place", place}});
}

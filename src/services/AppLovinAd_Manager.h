/*
 * Answers the AdBase queries from four stored states, which the notice handlers and the load and
 * show calls keep up to date. The public banner methods are thin: each hands one identifier and
 * its state to a shared helper, so the top and bottom banners follow the same path. For
 * full-screen ads the completions wait in Action members between the show call and the notice that
 * ends it.
 */
#pragma once

#include <string>

#include "platform/services/AdMediation.h"
#include "services/AdBase.h"

/// The provider that drives the ad mediation service. It keeps the state of four ad units, holds the completions of a
/// show until the service reports its end, and passes revenue on to attribution. A unit whose identifier in the
/// settings is empty is never loaded.
class AppLovinAd_Manager final : public AdBase {
public:
    // Reads the four unit identifiers from the settings once; they do not change afterwards.
    AppLovinAd_Manager();

    // Both heights are worked out anew on every call, so they follow the service's current layout
    // and screen size.
    float Banner_Height() const override { return CanvasHeightOf(m_topBannerAd_Id); }
    float Banner_Medium_Height() const override { return CanvasHeightOf(m_bottomBannerAd_Id); }

    AdState RewardedState() const override { return m_rewardedVideoState; }
    AdState InterstitialState() const override { return m_interstitialState; }
    AdState TopBannerState() const override { return m_topBannerState; }
    AdState BottomBannerState() const override { return m_bottomBannerState; }

    void Init() override;

    void LoadInterstitial() override;
    bool ShowInterstitial(Action interstitialCall) override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) override;

    void LoadBanner() override;
    void BannerDestory() override;
    // The state goes in by reference, and the helper updates the member itself. The result is
    // false unless the banner was Ready.
    bool Banner_Top_Show() override { return ShowBanner(m_topBannerAd_Id, m_topBannerState); }
    bool Banner_Bottom_Show() override { return ShowBanner(m_bottomBannerAd_Id, m_bottomBannerState); }
    void Banner_Top_Hide() override { HideBanner(m_topBannerAd_Id, m_topBannerState); }
    void Banner_Bottom_Hide() override { HideBanner(m_bottomBannerAd_Id, m_bottomBannerState); }

    // Native ads are not offered here: loading does nothing, and GetNativeAd reports that there is
    // none.
    void LoadNativeAd() override {}
    bool GetNativeAd(const NativeAdViews& /*views*/) override { return false; }

    static void AdPaidEventLog(double amount, const std::string& currencyCode, const std::string& adapterClassName,
                               const std::string& place);

    void OnDisable() override;
    void OnDestroy() override;

private:
    using AdInfo = platform::AdInfo;

    static float CanvasHeightOf(const std::string& unit);
    /// False when the unit is switched off, loading or loaded.
    static bool Load(platform::AdFormat format, const std::string& unit, AdState& state);
    // Static helpers that see only the identifier and state they are given, so a caller must pass
    // a matching pair.
    static bool ShowBanner(const std::string& unit, AdState& state);
    static void HideBanner(const std::string& unit, AdState& state);
    // A no-op for an empty call; otherwise the sound is restored before the call runs.
    static void RunCloseCall(Action& call);
    static void LogRevenue(const AdInfo& ad);

    // Called from Init; until then no notice arrives and a unit cannot become Ready.
    void SubscribeToNotices();
    void LoadBannerTop();
    void LoadBannerBottom();
    void SetBannerState(const std::string& unit, AdState state);

    void BannerAdLoaded(const AdInfo& ad) { SetBannerState(ad.unit, AdState::Ready); }
    // None lets a later load try again. The handler itself does not retry, and the same holds for
    // the two full-screen units.
    void BannerAdFailedToLoad(const AdInfo& ad) { SetBannerState(ad.unit, AdState::None); }
    void BannerAdPaidEvent(const AdInfo& ad) { LogRevenue(ad); }

    void InterstitialAdLoaded(const AdInfo&) { m_interstitialState = AdState::Ready; }
    void InterstitialAdFailedToLoad(const AdInfo&) { m_interstitialState = AdState::None; }
    void InterstitialAdAdClosed(const AdInfo&);
    void InterstitialAdDisplayFailed(const AdInfo&);
    void InterstitialAdPaidEvent(const AdInfo& ad) { LogRevenue(ad); }

    void RewardedVideoAdLoaded(const AdInfo&) { m_rewardedVideoState = AdState::Ready; }
    void RewardedVideoAdFailedToLoad(const AdInfo&) { m_rewardedVideoState = AdState::None; }
    void RewardedVideoAdAdClosed(const AdInfo&);
    void RewardedVideoAdDisplayFailed(const AdInfo&);
    // Comes separately from the close notice, and each of the two sets the state to Show, so their
    // order does not matter to the next load.
    void RewardedVideoAdRewarded(const AdInfo&);
    void RewardedPaidEvent(const AdInfo& ad) { LogRevenue(ad); }

    std::string m_topBannerAd_Id;
    std::string m_bottomBannerAd_Id;
    std::string m_interstitialAd_Id;
    std::string m_rewardedVideoAd_Id;
    // For a banner, Show means that it is on screen.
    AdState m_topBannerState = AdState::None;
    AdState m_bottomBannerState = AdState::None;
    // For the two full-screen units, Show means that the loaded ad has been used and a new one may
    // be requested.
    AdState m_interstitialState = AdState::None;
    AdState m_rewardedVideoState = AdState::None;
    // Filled just before the service is told to show.
    Action m_interstitialCall;
    Action m_rewardSucceedCall;
    Action m_rewardCloseCall;
};

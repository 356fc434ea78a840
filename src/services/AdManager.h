#pragma once

#include <string>
#include <vector>

#include "services/AdBase.h"

/// The providers, by their place in `AdManager::AdManagers`.
enum class Ads { AppLovinAd_Manager = 0 };

/// The one place where the game asks for ads. It picks a provider for each show, and holds a caller's completion back
/// until the ad has really closed and the application is in the foreground.
class AdManager final : public Component, public Published<AdManager> {
public:
    /// Raised when a full-screen ad is over, however it ended; before any reward is granted.
    static inline Signal<> ShowRewardEndCall;
    static inline Signal<> ShowInterstitialEndCall;

    /// In the order in which they are tried after the preferred one.
    std::vector<AdBase*> AdManagers;
    Ads m_bannerTop_Type{};
    Ads m_bannerBottom_Type{};
    Ads m_interstitial_Type{};
    Ads m_rewardedVideo_Type{};

    /// Once, after the terms have been accepted.
    void Init();
    /// From the request for a full-screen ad until it is over.
    bool IsShowAd() const { return m_isShowAd; }
    /// The same, and until its reward has been granted.
    bool IsBusy() const { return m_isShowAd || m_grant.IsRunning(); }

    void LoadBanner();
    void BannerDestory();
    /// False when no provider has that banner ready.
    bool Banner_Top_Show();
    bool Banner_Bottom_Show();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();
    /// Of the banner that is on screen or ready, in units of a canvas 1136 high; 0 when there is none.
    float Banner_Height() const;
    float Banner_Medium_Height() const;

    bool IsBannerTopReady() const;
    bool IsBannerBottomReady() const;
    bool IsAdInterstitialReady() const;
    bool IsAdRewardedReady() const;

    void LoadInterstitial();
    /// Whether one is due now.
    bool IsInterstitial() const;
    /// The call runs afterwards in every case; at once when there is no ad.
    void ShowInterstitial(Action interstitialCall);

    void LoadRewardedVideo();
    /// `log` names the placement. The call runs only for an earned reward, after the video has closed.
    void ShowRewardedVideo(const std::string& log, Action rewardSucceedCall);

    void LoadNativeAd();
    bool GetNativeAd(const NativeAdViews& /*views*/) { return false; }

    /// For providers to call around a full-screen ad. The game's sound stops and goes on with the pause by itself.
    void SaveSoundSettingAndMute() {}
    void LoadSoundSettingAndPlay() {}

    void OnApplicationPause(bool paused) override { isPaused = paused; }

private:
    using StateOf = AdBase::AdState (AdBase::*)() const;

    bool HasProvider(Ads type) const;
    /// The first provider that `accepts`, beginning with the preferred one; null when none does.
    template <class Test>
    AdBase* Pick(Ads preferred, Test accepts) const;
    AdBase* PickInState(Ads preferred, StateOf stateOf, AdBase::AdState state) const;
    /// The provider whose banner is on screen, or else one whose banner is ready.
    AdBase* PickBanner(Ads preferred, StateOf stateOf) const;

    static void ShowInterstitialLog();
    static void ShowRewardedVideoLog(const std::string& log);
    Routine Co_InterstitialCall(Action interstitialCall);
    Routine Co_RewardSucceedCall(Action rewardSucceedCall);
    Routine Co_RewardCloseCall();

    engine::RoutineHandle m_grant;
    bool m_isShowAd = false;
    bool isPaused = false;
};

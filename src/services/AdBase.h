#pragma once

#include "frame/Engine.h"

/// The scene objects that a native ad is shown in.
struct NativeAdViews {
    Node* adParent = nullptr;
    Node* mainTexture = nullptr;
    Node* iconTexture = nullptr;
    Node* choicesTexture = nullptr;
    Node* headline = nullptr;
    Node* bodyText = nullptr;
    Node* actionText = nullptr;
};

/// A source of ads, as AdManager sees it. It knows nothing of placements, cool-downs or rewards.
class AdBase : public Component {
public:
    enum class AdState {
        None = 0,  ///< Nothing is loaded, or the last load or display failed.
        Loading = 1,
        Ready = 2,  ///< Loaded, and for a banner, hidden.
        Show = 3,   ///< A banner on screen, or a full-screen ad that has been used up.
    };

    /// In units of a canvas 1136 high.
    virtual float Banner_Height() const = 0;
    virtual float Banner_Medium_Height() const = 0;

    virtual AdState RewardedState() const = 0;
    virtual AdState InterstitialState() const = 0;
    virtual AdState TopBannerState() const = 0;
    virtual AdState BottomBannerState() const = 0;

    virtual void Init() = 0;

    virtual void LoadInterstitial() = 0;
    /// True: the call runs once, when the ad has closed or has failed to appear. False: refused, and nothing is kept.
    virtual bool ShowInterstitial(Action interstitialCall) = 0;
    virtual void LoadRewardedVideo() = 0;
    /// Likewise; `rewardSucceedCall` runs once if the viewer earns the reward.
    virtual bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) = 0;

    virtual void LoadBanner() = 0;
    virtual void BannerDestory() = 0;
    /// False unless that banner is ready.
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;

    virtual void LoadNativeAd() = 0;
    virtual bool GetNativeAd(const NativeAdViews& views) = 0;

    bool IsAdRewardedReady() const { return RewardedState() == AdState::Ready; }
    bool IsAdInterstitialReady() const { return InterstitialState() == AdState::Ready; }
    bool IsBannerTopReady() const { return TopBannerState() == AdState::Ready; }
    bool IsBannerBottomReady() const { return BottomBannerState() == AdState::Ready; }
};

#pragma once

#include <functional>
#include <string>

namespace platform {

/// The banner stands at the top centre of the screen and the medium rectangle at the bottom centre. The other two
/// cover the screen, and the application is paused while they do.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded };
inline constexpr int kAdFormatCount = 4;

constexpr bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

enum class AdNotice { Loaded, LoadFailed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

/// What comes with a notice.
struct AdInfo {
    std::string unit;
    double revenue = 0;
    std::string revenuePrecision;
    std::string networkName;
    std::string networkPlacement;
};

/// The service that supplies ads. An ad unit is named by the identifier that the service has issued for it. Notices
/// arrive on the main thread, and never from within the request that causes them.
class AdMediation {
public:
    using Handler = std::function<void(const AdInfo&)>;

    virtual ~AdMediation() = default;

    /// Before `Initialize`.
    virtual void SetServiceKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Subscribe(const void* listener, AdFormat format, AdNotice notice, Handler handler) = 0;
    virtual void Unsubscribe(const void* listener) = 0;

    /// A banner or medium rectangle is created anew, and stays hidden until it is shown.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// A full-screen ad is used up by being shown. A banner that is still loading appears once it has loaded.
    virtual void Show(const std::string& unit) = 0;

    // For banners and medium rectangles.
    virtual void SetExtraParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void Hide(const std::string& unit) = 0;
    virtual void Destroy(const std::string& unit) = 0;
    /// In density-independent units, 160 to the inch; 0 for a unit that has no ad.
    virtual float LayoutHeight(const std::string& unit) const = 0;
};

}  // namespace platform

#pragma once

#include <array>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/Defer.h"

namespace platform {

/// Ad mediation that asks no network and earns nothing. It keeps one unit of each format, whose test ad loads after a
/// moment. It draws nothing itself: a `Display` does, and reports what the viewer does with a full-screen ad.
class LocalAdMediation final : public AdMediation {
public:
    static constexpr float kLoadSeconds = 0.5f;

    class Display {
    public:
        virtual void SetAdVisible(AdFormat format, bool visible) = 0;
        virtual void OpenDebugger() = 0;

    protected:
        ~Display() = default;
    };

    enum class Status { Empty, Loading, Loaded, OnScreen };

    explicit LocalAdMediation(Defer defer) : m_defer(std::move(defer)) {}

    /// While set, every load fails.
    bool failsToLoad = false;
    /// While set, every full-screen ad fails to appear.
    bool failsToDisplay = false;

    /// Without a display no full-screen ad can appear.
    void SetDisplay(Display* display) { m_display = display; }
    Status StatusOf(AdFormat format) const;
    /// The rewarded video has played to its end.
    void FinishVideo();
    /// The viewer has closed the full-screen ad of that format.
    void Dismiss(AdFormat format);

    void SetServiceKey(const std::string& key) override { m_hasKey = !key.empty(); }
    void Initialize(std::function<void()> onStarted) override;
    /// Test ads have no sound, and only one size.
    void SetMuted(bool /*muted*/) override {}
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void ShowMediationDebugger() override;
    void Subscribe(const void* listener, AdFormat format, AdNotice notice, Handler handler) override;
    void Unsubscribe(const void* listener) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit) override;
    void Hide(const std::string& unit) override;
    void Destroy(const std::string& unit) override;
    float LayoutHeight(const std::string& unit) const override;

private:
    struct Slot {
        AdFormat format;
        std::string unit;
        Status status = Status::Empty;
        bool showsWhenLoaded = false;
        bool hasPaid = false;  ///< A loaded ad pays once, when it is first seen.
    };
    struct Subscription {
        const void* listener;
        AdFormat format;
        AdNotice notice;
        Handler handler;
    };

    Slot& SlotOf(AdFormat format) { return m_slots[static_cast<int>(format)]; }
    /// Null for a unit that was never loaded.
    Slot* Find(const std::string& unit);
    const Slot* Find(const std::string& unit) const { return const_cast<LocalAdMediation*>(this)->Find(unit); }
    void SetStatus(Slot& slot, Status status);
    void FinishLoading(Slot& slot);
    void Present(Slot& slot);
    /// Sends the notice in the next step.
    void Notify(const Slot& slot, AdNotice notice);

    Defer m_defer;
    Display* m_display = nullptr;
    std::array<Slot, kAdFormatCount> m_slots{
        {{AdFormat::Banner}, {AdFormat::MediumRectangle}, {AdFormat::Interstitial}, {AdFormat::Rewarded}}};
    std::vector<Subscription> m_subscriptions;
    bool m_hasKey = false;
    bool m_isStarted = false;
};

}  // namespace platform

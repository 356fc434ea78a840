/*
 * Plays an ad service in memory, with one slot for each format that goes from empty through
 * loading and loaded to on screen. Load starts a timer whose end settles the slot, and Show, Hide
 * and the viewer's actions move it on from there. SetStatus tells the display when an ad appears
 * or goes, and Notify defers the notices, so that no handler runs inside a request. The key must
 * be set before Initialize, and a load that ends before Initialize fails.
 */
#include "platform/services/LocalAdMediation.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

struct FormatFacts {
    const char* placement;
    float height;  ///< Density-independent units; 0 for the formats that cover the screen.
};

const FormatFacts& FactsOf(AdFormat format) {
    // The rows follow the enum's values, which serve as index: MediumRectangle is 1 and gets 250.
    static constexpr FormatFacts kFacts[kAdFormatCount] = {
        {"test_banner", 50}, {"test_medium_rectangle", 250}, {"test_interstitial", 0}, {"test_rewarded", 0}};
    return kFacts[static_cast<int>(format)];
}

}  // namespace

LocalAdMediation::Status LocalAdMediation::StatusOf(AdFormat format) const {
    return m_slots[static_cast<int>(format)].status;
}

void LocalAdMediation::FinishVideo() {
    const Slot& slot = SlotOf(AdFormat::Rewarded);
    // The reward needs the ad still on screen, so this has to come before Dismiss, which empties
    // the slot.
    if (slot.status == Status::OnScreen) Notify(slot, AdNotice::RewardReceived);
}

void LocalAdMediation::Dismiss(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.status != Status::OnScreen) return;
    SetStatus(slot, Status::Empty);
    Notify(slot, AdNotice::Hidden);
}

void LocalAdMediation::Initialize(std::function<void()> onStarted) {
    m_isStarted = m_hasKey;
    if (m_isStarted) m_defer(0, std::move(onStarted));
}

void LocalAdMediation::ShowMediationDebugger() {
    if (m_display) m_display->OpenDebugger();
}

void LocalAdMediation::Subscribe(const void* listener, AdFormat format, AdNotice notice, Handler handler) {
    m_subscriptions.push_back({listener, format, notice, std::move(handler)});
}

void LocalAdMediation::Unsubscribe(const void* listener) {
    std::erase_if(m_subscriptions, [&](const Subscription& entry) { return entry.listener == listener; });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
    Slot& slot = SlotOf(format);
    // The ad on screen must stay until the viewer closes it, or its close would never be reported.
    if (IsFullScreen(format) && slot.status == Status::OnScreen) return;
    // The assignment below tells the display nothing, so without this step a banner on screen
    // would stay drawn.
    SetStatus(slot, Status::Empty);
    slot = {.format = format, .unit = unit, .status = Status::Loading};
    m_defer(kLoadSeconds, [this, &slot] { FinishLoading(slot); });
}

void LocalAdMediation::FinishLoading(Slot& slot) {
    // Destroy or a failed Show may have emptied the slot meanwhile. After two loads in quick
    // succession the first timer settles the slot and the second ends here, so one notice is sent.
    if (slot.status != Status::Loading) return;
    const bool hasLoaded = m_isStarted && !failsToLoad;
    SetStatus(slot, hasLoaded ? Status::Loaded : Status::Empty);
    Notify(slot, hasLoaded ? AdNotice::Loaded : AdNotice::LoadFailed);
    if (hasLoaded && slot.showsWhenLoaded) Present(slot);
}

bool LocalAdMediation::IsReady(const std::string& unit) const {
    const Slot* slot = Find(unit);
    return slot && slot->status == Status::Loaded;
}

void LocalAdMediation::Show(const std::string& unit) {
    Slot* slot = Find(unit);
    if (!slot || slot->status == Status::OnScreen) return;
    // A full-screen ad does not wait for its load: shown too early it fails, and the emptied slot
    // lets the pending load end without a notice.
    if (IsFullScreen(slot->format) && (slot->status != Status::Loaded || failsToDisplay || !m_display)) {
        SetStatus(*slot, Status::Empty);
        Notify(*slot, AdNotice::DisplayFailed);
    } else if (slot->status == Status::Loaded) {
        Present(*slot);
    } else {
        slot->showsWhenLoaded = true;
    }
}

void LocalAdMediation::Present(Slot& slot) {
    SetStatus(slot, Status::OnScreen);
    // A banner that is hidden and shown again comes through here twice but pays once; a new Load
    // clears the mark.
    if (!std::exchange(slot.hasPaid, true)) Notify(slot, AdNotice::RevenuePaid);
}

void LocalAdMediation::Hide(const std::string& unit) {
    Slot* slot = Find(unit);
    if (!slot) return;
    slot->showsWhenLoaded = false;
    if (slot->status == Status::OnScreen) SetStatus(*slot, Status::Loaded);
}

void LocalAdMediation::Destroy(const std::string& unit) {
    if (Slot* slot = Find(unit)) SetStatus(*slot, Status::Empty);
}

float LocalAdMediation::LayoutHeight(const std::string& unit) const {
    const Slot* slot = Find(unit);
    return slot && slot->status != Status::Empty ? FactsOf(slot->format).height : 0;
}

LocalAdMediation::Slot* LocalAdMediation::Find(const std::string& unit) {
    const auto found = std::ranges::find(m_slots, unit, &Slot::unit);
    // Slots never loaded have an empty unit, so an empty name would otherwise find one of them.
    return unit.empty() || found == m_slots.end() ? nullptr : &*found;
}

void LocalAdMediation::SetStatus(Slot& slot, Status status) {
    const bool wasVisible = std::exchange(slot.status, status) == Status::OnScreen;
    const bool isVisible = status == Status::OnScreen;
    if (m_display && isVisible != wasVisible) m_display->SetAdVisible(slot.format, isVisible);
}

void LocalAdMediation::Notify(const Slot& slot, AdNotice notice) {
    const AdInfo info{.unit = slot.unit,
                      .revenue = 0,
                      .revenuePrecision = "exact",
                      .networkName = "local",
                      .networkPlacement = FactsOf(slot.format).placement};
    // Format and info are copied, since a Load may refill the slot before delivery. The
    // subscriptions are read only then, so a listener gone by that time hears nothing.
    m_defer(0, [this, format = slot.format, notice, info] {
        // A copy, since a handler may unsubscribe.
        for (const Subscription& entry : std::vector(m_subscriptions)) {
            if (entry.format == format && entry.notice == notice) entry.handler(info);
        }
    });
}

}  // namespace platform

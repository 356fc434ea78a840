/*
 * Registers itself as the display of the ad and games services for as long as it lives, and builds
 * their templates under its own node. A full-screen ad is built anew at each showing, while a
 * banner is built once and then switched on and off.
 */
#include "services/local/ServiceDisplay.h"

#include "services/local/LocalServices.h"
#include "services/local/ServiceScreen.h"

using platform::AdFormat;

void ServiceDisplay::OnCreate() {
    LocalServices::Get().ads.SetDisplay(this);
    LocalServices::Get().games.SetDisplay(this);
}

void ServiceDisplay::OnDestroy() {
    // The services would otherwise keep a pointer to a destroyed component.
    LocalServices::Get().ads.SetDisplay(nullptr);
    LocalServices::Get().games.SetDisplay(nullptr);
}

void ServiceDisplay::SetAdVisible(AdFormat format, bool visible) {
    if (!platform::IsFullScreen(format)) {
        SetBannerVisible(format, visible);
        return;
    }
    if (visible)
        Open(*ads[static_cast<int>(format)]).onDismissed = [format] { LocalServices::Get().ads.Dismiss(format); };
    // Hiding destroys nothing here: the screen's node goes in its own Dismiss.
    engine::App().SetCovered(visible);
}

void ServiceDisplay::SetBannerVisible(AdFormat format, bool visible) {
    // A reference to the slot, so that the banner built below is remembered.
    Node*& banner = m_banners[static_cast<int>(format)];
    if (!banner) {
        banner = &GetNode().Instantiate(*ads[static_cast<int>(format)]);
        banner->SetSiblingIndex(0);  // under any screen
    }
    banner->SetActive(visible);
}

ServiceScreen& ServiceDisplay::Open(const Template& screen) const {
    return *GetNode().Instantiate(screen).Get<ServiceScreen>();
}

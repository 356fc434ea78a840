/*
 * Keeps the enabled screens in the order of their enabling, so the last one is topmost and a
 * disabled one leaves from any depth.
 */
#include "services/local/ServiceScreen.h"

#include <vector>

namespace {

/// Bottom first.
std::vector<ServiceScreen*> openScreens;

}  // namespace

ServiceScreen* ServiceScreen::Topmost() {
    return openScreens.empty() ? nullptr : openScreens.back();
}

void ServiceScreen::Dismiss() {
    GetNode().Destroy();
    RunOnce(onDismissed);
}

void ServiceScreen::OnEnable() {
    openScreens.push_back(this);
}

void ServiceScreen::OnDisable() {
    std::erase(openScreens, this);
}

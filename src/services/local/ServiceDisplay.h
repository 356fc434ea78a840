#pragma once

#include <array>

#include "frame/Engine.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalGameServices.h"

class ServiceScreen;

/// Puts on the canvas what the local services want shown. Nothing is built before it is first asked for.
class ServiceDisplay final : public Component,
                             private platform::LocalAdMediation::Display,
                             private platform::LocalGameServices::Display {
public:
    /// By `platform::AdFormat`. Those that cover the screen carry a `ServiceScreen`, as do the three below.
    std::array<const Template*, platform::kAdFormatCount> ads{};
    const Template* debugger = nullptr;
    const Template* achievements = nullptr;
    const Template* leaderboards = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetAdVisible(platform::AdFormat format, bool visible) override;
    void OpenDebugger() override { Open(*debugger); }
    void OpenAchievements() override { Open(*achievements); }
    void OpenLeaderboards() override { Open(*leaderboards); }

    ServiceScreen& Open(const Template& screen) const;
    void SetBannerVisible(platform::AdFormat format, bool visible);

    std::array<Node*, platform::kAdFormatCount> m_banners{};
};

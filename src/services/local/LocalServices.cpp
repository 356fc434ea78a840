/*
 * Builds the local services and hands them to the game through their interfaces. The accessors all
 * reach the one LocalServices that the application holds, so state is shared between callers. Ads
 * and games receive Defer, through which their answers come later, as calls owned by a scene
 * object.
 */
#include "services/local/LocalServices.h"

#include "frame/Singleton.h"
#include "platform/Settings.h"
#include "services/OutsideServices.h"

namespace {

/// Owns the answers that are on their way, so that they end with the scene that asked.
class PendingAnswers final : public Singleton<PendingAnswers> {
public:
    static constexpr const char* kTypeName = "PendingAnswers";
};

void Defer(float seconds, std::function<void()> call) {
    PendingAnswers::Instance()->CallAfter(seconds, std::move(call));
}

// Turns the settings round, from name and token to token and name. If two names share a token, the
// later one in the list is kept.
std::map<std::string, std::string> EventNamesByToken(const platform::Settings& settings) {
    std::map<std::string, std::string> names;
    for (const std::string& name : settings.NamesIn("attribution")) names[settings.Text("attribution." + name)] = name;
    return names;
}

}  // namespace

LocalServices::LocalServices(const engine::Application& app)
    : ads(Defer),
      analytics(app.GetHost().dataFolder, EventNamesByToken(app.Settings())),
      push(app.GetHost().dataFolder),
      games(app.GetHost().dataFolder, app.Settings().Text("gameServices.snapshotFolder"), Defer) {}

namespace outside {

platform::AdMediation& Ads() {
    return LocalServices::Get().ads;
}

platform::Analytics& Analytics() {
    return LocalServices::Get().analytics;
}

platform::Attribution& Attribution() {
    // The same object as Analytics(), seen through its other interface.
    return LocalServices::Get().analytics;
}

platform::PushMessaging& Push() {
    return LocalServices::Get().push;
}

platform::GameServices& Games() {
    return LocalServices::Get().games;
}

float ScreenDpi() {
    // Whatever its size, the window stands for a phone's screen.
    constexpr float kPhoneHeightInches = 5.5f;
    // A window 1100 pixels high gives 1100 / 5.5 = 200.
    return engine::App().ScreenSize().y / kPhoneHeightInches;
}

}  // namespace outside

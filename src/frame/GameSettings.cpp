#include "frame/GameSettings.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/Settings.h"

namespace {

enum class Kind { Text, Number, List };

struct Required {
    const char* name;
    Kind kind;
};

constexpr Required kRequired[] = {
    {"zipCode", Kind::Text},
    {"store.namePassPhrase", Kind::Text},
    {"store.valuePassPhrase", Kind::Text},
    {"store.salt", Kind::Text},
    {"timeServer.host", Kind::Text},
    {"timeServer.port", Kind::Number},
    {"app.identifier", Kind::Text},
    {"app.storePage", Kind::Text},
    {"ads.serviceKey", Kind::Text},
    {"ads.units.topBanner", Kind::Text},
    {"ads.units.bottomBanner", Kind::Text},
    {"ads.units.interstitial", Kind::Text},
    {"ads.units.rewardedVideo", Kind::Text},
    {"attribution.first_open", Kind::Text},
    {"attribution.retention_d2", Kind::Text},
    {"attribution.retention_d3", Kind::Text},
    {"attribution.retention_d7", Kind::Text},
    {"attribution.ad_interstitial", Kind::Text},
    {"attribution.ad_rewardedvideo", Kind::Text},
    {"attribution.ad_revenue", Kind::Text},
    {"attribution.stage_clear_10", Kind::Text},
    {"attribution.stage_clear_15", Kind::Text},
    {"attribution.stage_clear_20", Kind::Text},
    {"attribution.stage_clear_50", Kind::Text},
    {"attribution.stage_clear_100", Kind::Text},
    {"attribution.stage_clear_200", Kind::Text},
    {"attribution.stage_clear_300", Kind::Text},
    {"attribution.stage_clear_400", Kind::Text},
    {"attribution.stage_clear_500", Kind::Text},
    {"gameServices.snapshotFolder", Kind::Text},
    {"gameServices.leaderboards.bestScore", Kind::Text},
    {"gameServices.leaderboards.bestStage", Kind::Text},
    {"gameServices.leaderboards.starCollector", Kind::Text},
    {"gameServices.achievements.stageClear", Kind::List},
    {"gameServices.achievements.starCollector", Kind::List},
    {"gameServices.achievements.combo", Kind::List},
    {"gameServices.achievements.score", Kind::List},
};

}  // namespace

void CheckGameSettings(const platform::Settings& settings) {
    // Each accessor throws with the name, and never quotes the value.
    for (const auto& [name, kind] : kRequired) {
        switch (kind) {
            case Kind::Text: settings.Text(name); break;
            case Kind::Number: settings.Number(name); break;
            case Kind::List: settings.List(name); break;
        }
    }
    // The analytics stand-in takes every attribution setting as the token of an event.
    for (const std::string& name : settings.NamesIn("attribution")) settings.Text("attribution." + name);
    // A font may go without a face of its own, but one that is given is the name of a face.
    if (settings.Has("fonts")) throw std::runtime_error("the setting \"fonts\" is not a group of font faces");
    for (const std::string& name : settings.NamesIn("fonts")) settings.Text("fonts." + name);

    // A port out of range would leave the game without the time, and never say so; a host is looked up as a C string.
    const double port = settings.Number("timeServer.port");
    if (!(port >= 1 && port <= UINT16_MAX) || port != std::floor(port)) {
        throw std::runtime_error(
            fmt::format("the setting \"timeServer.port\" is not a whole number from 1 to {}", UINT16_MAX));
    }
    if (settings.Text("timeServer.host").find('\0') != std::string::npos) {
        throw std::runtime_error("the setting \"timeServer.host\" holds a NUL character");
    }
}

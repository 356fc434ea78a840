/*
 * Takes the shipped settings as a flat table, spoils one entry at a time and checks that
 * CheckGameSettings() accepts the result or throws a message naming the setting. Each variant is
 * written to a temporary folder and loaded from there, so it goes through the same file reading as
 * real settings. SettingAt() turns the table's pointers into the names used in the messages.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "frame/GameSettings.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/DataApp.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
using testing::StartsWith;
using testing::ThrowsMessage;

/// The shipped settings, flattened: each value under its JSON pointer, an entry of a list under the list's and its own.
Json Shipped() {
    return Json::parse(platform::ReadFile(DataApp::ShippedResources() / "settings.json").value()).flatten();
}

platform::Settings Load(const Json& flat) {
    // The folder lives until the settings have been loaded and returned.
    const TempDir folder;
    platform::WriteFileWhole(folder / "settings.json", flat.unflatten().dump());
    return platform::Settings::Load(folder / "settings.json");
}

/// "/ads/units/topBanner" and "/gameServices/achievements/combo/3" name "ads.units.topBanner" and
/// "gameServices.achievements.combo".
std::string SettingAt(const std::string& pointer) {
    std::string name = pointer.substr(1);
    const std::size_t last = name.rfind('/');
    // A last part made of digits alone is an index in a list and is cut off, but
    // "stage_clear_1000" stays whole. With no slash left, as for "/fonts", npos + 1 wraps to 0 and
    // the whole name is looked at.
    if (name.find_first_not_of("0123456789", last + 1) == std::string::npos) name.resize(last);
    std::ranges::replace(name, '/', '.');
    return name;
}

TEST(GameSettings, EveryShippedSettingButTheFontsIsNamedWhenMissing) {
    const Json shipped = Shipped();
    EXPECT_NO_THROW(CheckGameSettings(Load(shipped)));
    std::set<std::string> names;
    for (const auto& [pointer, value] : shipped.items()) names.insert(SettingAt(pointer));
    // Keeps the loop below from passing because there was little or nothing to go through.
    ASSERT_GT(names.size(), 30);

    for (const std::string& name : names) {
        Json without = shipped;
        // Removes all entries of a list together, as they share one name. It walks `shipped` and
        // erases from `without`, so the iteration stays valid.
        for (const auto& [pointer, value] : shipped.items()) {
            if (SettingAt(pointer) == name) without.erase(pointer);
        }
        const platform::Settings settings = Load(without);
        if (name.starts_with("fonts.")) {
            EXPECT_NO_THROW(CheckGameSettings(settings)) << name;
        } else {
            EXPECT_THAT([&] { CheckGameSettings(settings); },
                        ThrowsMessage<std::runtime_error>(fmt::format("the setting \"{}\" is missing", name)));
        }
    }
}

TEST(GameSettings, ASettingOfAnotherKindIsNamed) {
    // The ports lie just outside 1 to 65535, far beyond an integer, or between two whole numbers.
    const std::pair<const char*, Json> wrong[] = {
        {"/timeServer/port", "123"},
        {"/gameServices/leaderboards/bestStage", 5},
        {"/gameServices/achievements/combo", "combo_1"},
        {"/attribution/stage_clear_1000", true},
        {"/fonts/Fredoka One", 12},
        {"/fonts", "Quicksand Bold"},
        {"/timeServer/port", 0},
        {"/timeServer/port", -1},
        {"/timeServer/port", 65536},
        {"/timeServer/port", 1e308},
        {"/timeServer/port", 47123.9},
    };
    for (const auto& [pointer, value] : wrong) {
        Json settings = Shipped();
        // Everything below the pointer has to go first: unflatten() cannot make "/fonts" both a
        // string and the parent of other entries.
        for (auto entry = settings.begin(); entry != settings.end();) {
            entry = entry.key().starts_with(pointer) ? settings.erase(entry) : std::next(entry);
        }
        settings[pointer] = value;
        EXPECT_THAT(
            [&] { CheckGameSettings(Load(settings)); },
            ThrowsMessage<std::runtime_error>(StartsWith(fmt::format("the setting \"{}\" is not", SettingAt(pointer)))))
            << pointer;
    }
}

TEST(GameSettings, TheTimeServerIsOneThatCanBeAsked) {
    // Both ends of the port range count as valid, and so does a float with a whole value. The last
    // host holds a zero byte, which C functions would take for its end and see "localhost". Its
    // length of 22 is passed because the constructor would otherwise stop there too.
    const std::tuple<const char*, Json, bool> cases[] = {
        {"/timeServer/port", 1, true},
        {"/timeServer/port", 65535, true},
        {"/timeServer/port", 47123.0, true},
        {"/timeServer/host", "localhost", true},
        {"/timeServer/host", std::string("localhost\0.example.com", 22), false},
    };
    for (const auto& [pointer, value, isSound] : cases) {
        Json settings = Shipped();
        settings[pointer] = value;
        const auto check = [&] { CheckGameSettings(Load(settings)); };
        if (isSound) {
            EXPECT_NO_THROW(check()) << value;
        } else {
            EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(
                                   StartsWith(fmt::format("the setting \"{}\"", SettingAt(pointer)))));
        }
    }
}

}  // namespace

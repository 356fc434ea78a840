#pragma once

#include <regex>
#include <sstream>

#include "engine/text/Text.h"
#include "frame/GameManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/windows/WindowManager.h"
#include "platform/Files.h"
#include "services/local/LocalServices.h"
#include "support/BoardTest.h"
#include "support/TempDir.h"

using Names = std::vector<std::string>;

/// A user's home folder, which is there before the game is launched.
struct Home {
    TempDir home;
    ScopedEnvironment homeVariable{"HOME", home.Path()};
    ScopedEnvironment configVariable{"XDG_CONFIG_HOME", home.Path()};
};

/// The whole game with a data folder of its own, in which the local services keep their files.
class ServiceTest : protected Home, public BoardTest {
protected:
    ServiceTest() : BoardTest({.dataFolder = home / "data", .firstScene = kMainScene}) {}

    static LocalServices& Services() { return LocalServices::Get(); }
    static GameData& Saved() { return GameManager::Instance()->m_GameData; }
    static int Coins() { return PlayerAssetManager::Instance()->GetCoin(); }

    /// A board with one move to make, from (2, 1) to (2, 0), which leaves others.
    static Stage SmallStage() { return StageFromRows({"R R B G Y", "G Y R P B", "B B Y B P", "Y G P G G"}); }

    /// Launches again, and ends on the world map with the ads loaded and no window open.
    void Relaunch() {
        game.FinishStartUp();
        game.Restart();
        game.FinishStartUp();
        game.Frames(120);
        WindowManager::Instance()->CloseAll();
    }

    /// Presses the buttons in turn, giving each the time to do its work.
    void Press(const Names& buttons) {
        for (const std::string& button : buttons) {
            game.Press(button);
            game.Frames(30);
            game.Settle();
        }
    }

    /// The events written since the last call, as `Stage_Play{"Stage":1,"Count":1}`; attribution's begin with "@".
    Names TakeEvents() {
        static const std::regex kLine(R"re(\{"service":"(\w+)","event":"(\w+)","parameters":(.*)\})re");
        const std::filesystem::path file = home / "data" / platform::LocalAnalytics::kFileName;
        std::istringstream lines(platform::ReadFile(file).value_or(""));
        std::filesystem::remove(file);
        Names events;
        std::smatch parts;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(std::regex_match(line, parts, kLine)) << line;
            events.push_back((parts[1] == "attribution" ? "@" : "") + parts[2].str() + parts[3].str());
        }
        return events;
    }
};

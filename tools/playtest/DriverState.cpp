#include <nlohmann/json.hpp>

#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "playtest/Driver.h"

namespace playtest {

std::vector<std::string> Driver::Windows() const {
    std::vector<std::string> names;
    if (const WindowManager* windows = WindowManager::Instance()) {
        for (const WindowIds id : windows->OpenWindows()) names.push_back(EnumName(id));
    }
    return names;
}

std::string Driver::State() const {
    const GameManager* game = GameManager::Instance();
    const GameData none;
    const GameData& data = game ? game->m_GameData : none;

    nlohmann::ordered_json state;
    state["frame"] = engine::FrameCount();
    state["gameState"] = EnumName(game ? game->GetGameState() : GAMESTATE::Main);
    state["coins"] = data.gameAsset.MyGold;
    state["stars"] = data.gameAsset.MyStar;
    state["currentStage"] = data.gameInfo.currentStage;
    state["windows"] = Windows();
    state["buttons"] = Buttons();
    return state.dump();
}

}  // namespace playtest

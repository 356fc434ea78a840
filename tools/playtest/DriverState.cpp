/*
 * Describes the game for a reader outside it, as window names and as one JSON object with its
 * fields in a fixed order. State takes what it needs from the managers and runs no step. Where a
 * manager is absent or no stage is on, defaults fill the fields, so the shape of the object stays
 * the same.
 */
#include <nlohmann/json.hpp>

#include "frame/GameManager.h"
#include "frame/windows/WindowManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/layers/Panel.h"
#include "match/pieces/Item.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

Json Missions() {
    // Made an array at once, because a default Json would come out as null when there are no
    // goals.
    Json missions = Json::array();
    for (const MissionInfo& goal : MissionManager::Instance()->List_MsInfo_PC) {
        missions.push_back({{"kind", EnumName(goal.kind)}, {"count", goal.count}});
    }
    return missions;
}

/// Null stands for a cell that has nothing in it.
Json Describe(const Board* cell) {
    // A missing cell and a cell without an item both give None for item and color; only an
    // existing cell can have layers.
    const Item* item = cell ? cell->m_item : nullptr;
    Json layers = Json::array();
    if (cell) {
        for (const Panel* layer : cell->m_listPanel) {
            layers.push_back({{"type", EnumName(layer->m_PanelType)}, {"defence", layer->Defence}});
        }
    }
    return {{"item", EnumName(item ? item->m_ItemType : ItemType::None)},
            {"color", EnumName(item ? item->m_Color : ColorType::None)},
            {"layers", layers}};
}

}  // namespace

std::vector<std::string> Driver::Windows() const {
    std::vector<std::string> names;
    // Before the manager exists the list is simply empty.
    if (const WindowManager* windows = WindowManager::Instance()) {
        for (const WindowIds id : windows->OpenWindows()) names.push_back(EnumName(id));
    }
    return names;
}

std::string Driver::State() const {
    // Every field is always there: outside a stage, and before the main scene, with the values of an empty board.
    const GameManager* game = GameManager::Instance();
    const GAMESTATE gameState = game ? game->GetGameState() : GAMESTATE::Main;
    // Null outside a stage even if the manager is alive, so nothing of an earlier match gets into
    // the fields below.
    const MatchManager* match = gameState == GAMESTATE::ThreeMatch ? MatchManager::Instance() : nullptr;
    // Must live as long as `data`, which refers to it when there is no game.
    const GameData fresh;
    const GameData& data = game ? game->m_GameData : fresh;

    Json cells = Json::array();
    for (std::size_t i = 0; i < MatchDefine::kCellCount; ++i) {
        // The list of cells has kCellCount entries even if the board holds fewer; the rest are
        // described as empty.
        cells.push_back(Describe(match && i < match->m_ListBoard.size() ? match->m_ListBoard[i] : nullptr));
    }
    const Json state = {
        {"frame", engine::FrameCount()},
        {"gameState", EnumName(gameState)},
        {"matchState", EnumName(match ? match->m_MatchState : MatchState::PrepareGame)},
        {"step", EnumName(match ? match->m_StepType : StepType::Wait)},
        {"stage", match ? match->m_StageIndex : 0},
        {"moves", match ? match->m_CSD.limit_Move : 0},
        {"score", match ? match->GameScore : 0},
        {"coins", data.gameAsset.MyGold},
        {"stars", data.gameAsset.MyStar},
        {"currentStage", data.gameInfo.currentStage},
        {"missions", match ? Missions() : Json::array()},
        {"windows", Windows()},
        {"buttons", Buttons()},
        {"cells", cells},
    };
    // Without an indent the dump stays on one line, as line breaks within strings are escaped.
    return state.dump();
}

}  // namespace playtest

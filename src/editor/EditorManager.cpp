/*
 * Runs the stage editor: builds the grid of cells, shows a stage in it and keeps the palette
 * selection that the cells paint with. The cells and this class share one stage record, CSD, which
 * the cells write after their edits. They then call back to have the layer and piece counts
 * rebuilt. The cells must exist before a stage is shown, as showing it means resetting and loading
 * each of them.
 */
#include "editor/EditorManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "editor/Comp.h"
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorSession.h"
#include "engine/text/Text.h"

namespace {

template <class Kind>
void Count(std::vector<std::pair<Kind, int>>& counts, Kind kind) {
    const auto found = std::ranges::find(counts, kind, &std::pair<Kind, int>::first);
    // A kind seen for the first time is added with 0 and then raised to 1, so the list keeps the
    // order of first appearance.
    ++(found == counts.end() ? counts.emplace_back(kind, 0) : *found).second;
}

std::string AsLines(const auto& counts) {
    std::string lines;
    for (const auto& [kind, count] : counts)
        lines += fmt::format("{}\n<color=yellow>{}</color>\n", EnumName(kind), count);
    return lines;
}

}  // namespace

void EditorManager::OnCreate() {
    // Taking the value also empties it, so a later opening of the editor does not count as a
    // return from test play.
    m_isBackFromTestPlay = std::exchange(EditorSession::Get().testPlay, std::nullopt).has_value();
    TextInfo = GetNode().Find("TextInfo")->Get<Text>();
    EditorField = GetNode().Find("EditorField");
    FindToggles();
    m_file.emplace(m_Stage, m_Set);
}

void EditorManager::OnStart() {
    CreateCells();
    LoadStage();
}

void EditorManager::OnUpdate() {
    const engine::Input& input = engine::GetInput();
    isControl = input.IsKeyHeld(engine::Key::Control);
    FollowToggleSwitch();
    if (input.WasKeyPressed(engine::Key::Enter)) PlayGame();
}

void EditorManager::CreateCells() {
    m_ListEBoard.clear();
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Node& node = EditorField->Instantiate(*m_cellTemplate);
            // Rows are counted downwards while y points up, hence the negative height.
            node.SetLocalPosition({Vec2(CellWidth, -CellHight) * Vec2(x, y), 0});
            // The cells are added in the order of their INDEX, which lets GetEBoard use an index
            // as a position in this list.
            m_ListEBoard.push_back(node.Get<EBoard>());
            m_ListEBoard.back()->Init(x, y);
        }
    }
}

// An index outside the grid gives null.
EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditorManager::SetStage() {
    for (EBoard* cell : m_ListEBoard) {
        // Reset hands the cell its stage and empties its slots; Load alone would hide new layers
        // behind the old ones.
        cell->Reset();
        cell->Load();
    }
    ToggleBoxLoad();
    TextInfoUpdate();
    ShowRules();
}

// The arrows are visible only while a drop entry is selected. Null clears the selection and hides
// them.
void EditorManager::SelectComp(const Comp* comp) {
    const bool showsArrows = comp && comp->m_CompType == CompType::Drop;
    for (EBoard* cell : m_ListEBoard) cell->Drop_EBoard->GetNode().SetActive(showsArrows);
    m_SelectComp = comp;
}

// Counts the whole grid afresh, so no edit has to adjust a total. The ground and hidden layers are
// left out, and a stele over four cells counts as four.
void EditorManager::TextInfoUpdate() {
    TextInfoInit();
    for (const EBoard* cell : m_ListEBoard) {
        if (const ItemComp* piece = cell->Piece()) SetTextInfo(piece->m_ItemType);
        for (const EBoard::Slot slot : {EBoard::B, EBoard::F, EBoard::Un, EBoard::Up, EBoard::T}) {
            if (const PanelComp* layer = cell->LayerIn(slot)) SetTextInfo(layer->m_PanelType);
        }
    }
    DrawTextInfo();
}

void EditorManager::TextInfoInit() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
}

void EditorManager::SetTextInfo(ItemType type) {
    // Normal pieces are left out of the list.
    if (type != ItemType::Normal) Count(Dic_TextInfo_Item, type);
}

void EditorManager::SetTextInfo(PanelType type) {
    Count(Dic_TextInfo_Panel, type);
}

void EditorManager::DrawTextInfo() {
    TextInfo->SetText(AsLines(Dic_TextInfo_Item) + AsLines(Dic_TextInfo_Panel));
}

void EditorManager::ShowRules() {
    std::vector<std::string> goals;
    goals.reserve(CSD.missionInfo.size());
    for (const MissionInfo& goal : CSD.missionInfo)
        goals.push_back(fmt::format("{} {}", goal.count, EnumName(goal.kind)));
    if (goals.empty()) goals.emplace_back("none");
    m_rules->SetText(fmt::format("Moves: {}\nGoals: {}\nStars: {}, {}, {}", CSD.limit_Move, fmt::join(goals, ", "),
                                 CSD.scoreStar1, CSD.scoreStar2, CSD.scoreStar3));
}

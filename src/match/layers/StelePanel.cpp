/*
 * Wears covers away and releases a stele once none of its cells is covered. A cover that is used
 * up looks for a stele in its own cell and bursts it; the stele then checks the cells that
 * `SetSteleBoards` has collected, which must therefore have run before play. When it is free it
 * reports to its goal, and if that was the last one wanted, the remaining covers go as well.
 */
#include "match/layers/StelePanel.h"

#include <algorithm>

#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace {

/// Columns and rows from the top left cell; the bottom right one is last.
std::vector<Point> ShapeOf(SteleType type) {
    // A number outside the enum gives no cells: the picture then stays on its own cell, and no
    // cells are collected.
    switch (type) {
        case SteleType::Stele_2X1: return {{0, 0}, {1, 0}};
        case SteleType::Stele_1X2: return {{0, 0}, {0, 1}};
        case SteleType::Stele_2X2: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        case SteleType::Stele_3X2: return {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        case SteleType::Stele_2X3: return {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
        default: return {};
    }
}

// The defence counts, not just the presence: the cover that sets off the check is at 0 but still
// lies on its cell.
bool IsCovered(const Board* cell) {
    const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    return cover && cover->Defence > 0;
}

void ShowCrumbling(const Panel& cover) {
    EffectManager::Instance()->SteleHideEffect(cover.m_Board->GetBoardPos(), cover.Defence);
    SoundManager::Instance()->PlayEffect("w_crush");
}

}  // namespace

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    m_SpriteRender->GetNode().SetLocalPosition(GetCorrectPos(Defence));
}

Vec3 StelePanel::GetCorrectPos(int steletype) {
    const std::vector<Point> shape = ShapeOf(SteleType{steletype});
    if (shape.empty()) return Vec3(0);
    // The middle is half way to the bottom right cell. For `Stele_3X2` that cell is {2, 1}, which
    // gives one width to the right and half a width down, rows being counted downwards.
    return Vec3(shape.back().x, -shape.back().y, 0) * MatchDefine::BoardWidth / 2.f;
}

void StelePanel::SetSteleBoards(SteleType type) {
    m_ListSteleBoard.clear();
    for (const Point offset : ShapeOf(type)) {
        Board* cell = m_Board->m_matchMgr->GetBoard(m_Board->X() + offset.x, m_Board->Y() + offset.y);
        if (cell) m_ListSteleBoard.push_back(cell);
    }
}

void StelePanel::Brust(Board* /*arroundRoot*/, Answer /*Complete*/) {
    if (std::ranges::any_of(m_ListSteleBoard, IsCovered)) return;
    // Comes before the removal, because the report uses the picture's node and the defence of this
    // very layer.
    MissionApply();
    for (Board* cell : m_ListSteleBoard) cell->PanelDestroy(PanelType::Stele);
    m_Board->m_matchMgr->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
}

void StelePanel::MissionApply() {
    MissionManager& missions = *MissionManager::Instance();
    missions.MissionApply_Stele(m_SpriteRender->GetNode(), MissionType::Stele, MissionKind::Stele, Defence);
    if (missions.GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele) > 0) return;

    for (Board* cell : m_Board->m_matchMgr->m_ListBoard) {
        Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
        if (!cover || cover->Defence == 0) continue;  // a used-up one is its cell's to remove
        ShowCrumbling(*cover);
        cell->IsSteleHide = false;
        cell->PanelDestroy(cover);
    }
}

void SteleHidePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void SteleHidePanel::Brust(Board* /*arroundRoot*/, Answer Complete) {
    SetSprite(--Defence);
    ShowCrumbling(*this);
    if (Defence == 0) CheckSteleClear();
    Complete(true, this);
}

void SteleHidePanel::CheckSteleClear() {
    m_Board->IsSteleHide = false;
    // The stele ignores the answer it is handed, so an empty one will do.
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, {});
}

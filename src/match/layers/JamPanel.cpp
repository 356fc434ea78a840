#include "match/layers/JamPanel.h"

#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MissionManager.h"

namespace {

using enum SQR_DIR;

// Both clockwise. A corner lies between the side of its own index and the next.
constexpr std::array kSides{LEFT, TOP, RIGHT, BOTTOM};
constexpr std::array kCorners{TOPLEFT, TOPRIGHT, BOTTOMRIGHT, BOTTOMLEFT};

enum Side : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAllSides = 15 };

/// The sides on which each tile is joined as it is drawn.
constexpr std::array<unsigned, 6> kTiles{0,        kBottom, kRight | kBottom, kTop | kBottom, kTop | kRight | kBottom,
                                         kAllSides};

unsigned TurnedClockwise(unsigned sides, int quarterTurns) {
    return (sides << quarterTurns | sides >> (4 - quarterTurns)) & kAllSides;
}

}  // namespace

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    GetNode().SetOpacity(1);
    SetResting(false);
    for (const Board* neighbour : board->GetBoardAround(1, true)) {
        if (auto* jam = neighbour->GetPanel<JamPanel>()) jam->SetResting(false);
    }
}

void JamPanel::Create() {
    tween::Fade(GetNode().SetOpacity(0), 1, 0.5f);
    EffectManager::Instance()->JamEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("icecream_grows");
    MissionApply();
}

void JamPanel::MissionApply() {
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::Jam, MissionKind::Jam);
}

void JamPanel::OnLateUpdate() {
    SetTile();
    SetSpriteEdge();
    SetResting(true);
}

bool JamPanel::IsPanel(const Board* bd) {
    return bd && bd->GetPanel(PanelType::Jam);
}

void JamPanel::SetTile() {
    unsigned joined = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        if (IsPanel((*m_Board)[kSides[side]])) joined |= 1u << side;
    }
    for (std::size_t tile = 0; tile < kTiles.size(); ++tile) {
        for (int turns = 0; turns < 4; ++turns) {
            if (TurnedClockwise(kTiles[tile], turns) != joined) continue;
            m_SpriteRender->SetSprite(List_Sprite[tile]);
            m_SpriteRender->GetNode().SetLocalRotation(-90.f * static_cast<float>(turns));
            return;
        }
    }
}

void JamPanel::SetSpriteEdge() {
    const Board& cell = *m_Board;
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const bool isBetweenJam = IsPanel(cell[kSides[i]]) && IsPanel(cell[kSides[(i + 1) % kSides.size()]]);
        List_SpriteEdge[i]->SetActive(isBetweenJam && !IsPanel(cell[kCorners[i]]));
    }
}

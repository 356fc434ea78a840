/*
 * Draws jam as one joined surface, each cell choosing its tile by which of its four sides hold
 * jam. Laying a cell wakes it and the jam around it, and the late update that follows tiles each
 * of them anew and puts it back to rest. The final tiling waits for that update so that cells laid
 * in the same step see one another.
 */
#include "match/layers/JamPanel.h"

#include <algorithm>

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

// Bit i stands for entry i of `kSides`, so that a quarter turn of the picture is a rotation of
// these four bits. The two orders must stay alike.
enum Side : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAllSides = 15 };

/// The sides on which each tile is joined as it is drawn.
constexpr std::array<unsigned, 6> kTiles{0,        kBottom, kRight | kBottom, kTop | kBottom, kTop | kRight | kBottom,
                                         kAllSides};
/// The tiles whose inner corners are set; the others leave them as they are.
constexpr std::array kTilesWithCorners{2, 4, 5};

// Bits pushed out at the top come back at the bottom: `kBottom` (8) turned once gives 16 | 1,
// masked to 1, which is `kLeft`.
unsigned TurnedClockwise(unsigned sides, int quarterTurns) {
    return (sides << quarterTurns | sides >> (4 - quarterTurns)) & kAllSides;
}

}  // namespace

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // The base resets the picture's alpha, but not the opacity of the layer's node, which `Create`
    // fades.
    GetNode().SetOpacity(1);
    SetSprite();
    // Lone, end and straight tiles leave the corners alone, so any that an earlier use left on
    // must go here.
    SetSpriteEdge(false, false, false, false);
    // The corners come with the next tiling, once the jam around has seen this one too.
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
    SetSprite();
    SetResting(true);
}

bool JamPanel::IsPanel(const Board* bd) {
    return bd && bd->GetPanel<JamPanel>();
}

void JamPanel::SetSprite() {
    if (List_Sprite.empty()) return;
    const Board& cell = *m_Board;
    unsigned joined = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        if (IsPanel(cell[kSides[side]])) joined |= 1u << side;
    }
    // The six tiles in their four turns cover all 16 combinations. Jam on the left and top is 3:
    // the corner tile, 12, becomes 9 after one turn and 3 after two, so it is drawn at -180
    // degrees.
    for (int tile = 0; tile < std::ssize(kTiles); ++tile) {
        for (int turns = 0; turns < 4; ++turns) {
            if (TurnedClockwise(kTiles[tile], turns) != joined) continue;
            SetSprite(tile, -90.f * static_cast<float>(turns));
            if (std::ranges::find(kTilesWithCorners, tile) == kTilesWithCorners.end()) return;

            std::array<bool, 4> corners{};
            for (std::size_t i = 0; i < kCorners.size(); ++i) {
                // The modulo closes the ring: corner 3, the bottom left, lies between sides 3 and
                // 0.
                const bool isBetweenJam = ((joined >> i) & 1) && ((joined >> ((i + 1) % kSides.size())) & 1);
                corners[i] = isBetweenJam && !IsPanel(cell[kCorners[i]]);
            }
            SetSpriteEdge(corners[0], corners[1], corners[2], corners[3]);
            return;
        }
    }
}

void JamPanel::SetSprite(int def, float rot) {
    if (def < 0 || def >= std::ssize(List_Sprite)) return;
    if (m_SpriteRender->GetSprite() != List_Sprite[def]) m_SpriteRender->SetSprite(List_Sprite[def]);
    Node& picture = m_SpriteRender->GetNode();
    if (picture.LocalRotation() != rot) picture.SetLocalRotation(rot);
}

void JamPanel::SetSpriteEdge(bool lefttop, bool topright, bool rightbottom, bool bottomleft) {
    const std::array wanted{lefttop, topright, rightbottom, bottomleft};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (List_SpriteEdge[i]->IsActive() != wanted[i]) List_SpriteEdge[i]->SetActive(wanted[i]);
    }
}

/*
 * Plays the combinations of two swapped line, cross or bomb pieces. Each entry point starts a
 * routine that copies the swapped pair, winds the two pieces up and waits. It then ends both
 * through `SwappedPair::End` before it fires the lines, shots or rings from the centre cell, so
 * the completion runs before the blast and not after it. From there on the pieces may be gone, and
 * the code works with the copied cell, type and colour.
 */
#include <array>

#include "abilities/AbilityManager.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

namespace {

using enum SQR_DIR;

/// One of the three shots that make an arm of a wide cross.
struct WideShot {
    SQR_DIR start;  ///< A neighbour of the centre.
    SQR_DIR dir;

    /// The two side shots start a cell behind the middle one, and catch up after one frame.
    bool IsSide() const { return start != dir; }
};
using WideCross = std::array<WideShot, 12>;

// clang-format off
constexpr WideCross kStraightCross{{
    {LEFT, TOP},    {TOP, TOP},       {RIGHT, TOP},
    {LEFT, BOTTOM}, {BOTTOM, BOTTOM}, {RIGHT, BOTTOM},
    {TOP, RIGHT},   {RIGHT, RIGHT},   {BOTTOM, RIGHT},
    {TOP, LEFT},    {LEFT, LEFT},     {BOTTOM, LEFT},
}};
// The side shots of a diagonal arm start on the two straight neighbours beside its corner: the top
// left arm starts from TOP, LEFT and TOPLEFT.
constexpr WideCross kDiagonalCross{{
    {TOP, TOPLEFT},        {LEFT, TOPLEFT},      {TOPLEFT, TOPLEFT},
    {BOTTOM, BOTTOMRIGHT}, {RIGHT, BOTTOMRIGHT}, {BOTTOMRIGHT, BOTTOMRIGHT},
    {TOP, TOPRIGHT},       {RIGHT, TOPRIGHT},    {TOPRIGHT, TOPRIGHT},
    {BOTTOM, BOTTOMLEFT},  {LEFT, BOTTOMLEFT},   {BOTTOMLEFT, BOTTOMLEFT},
}};
// clang-format on

constexpr float kWideBeam = 3;

}  // namespace

void AbilityManager::Ability_LineLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_LineLine(color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_LineLine(ColorType color, Action complete) {
    const SwappedPair pair;
    CombineEffect(pair.a.item.Get(), pair.b.item.Get());
    co_await Seconds(0.4f);

    pair.End(complete);
    // The dragged piece keeps its own direction, and the other takes the one that is left.
    ColorType row = color;
    ColorType column = color;
    // With a dragged `Line_Y` the column keeps `color` and the row takes the other piece's;
    // otherwise it is the row that keeps it. If either piece has gone by now, both lines use
    // `color`.
    if (pair.a.item && pair.b.item) (pair.a.type == ItemType::Line_Y ? row : column) = pair.b.color;
    Ability_LineX(&pair.Centre(), row);
    Ability_LineY(&pair.Centre(), column);
}

void AbilityManager::Ability_CrossLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_CrossLine(color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CrossLine(ColorType color, Action complete) {
    const SwappedPair pair;
    const SwappedPiece& cross = pair.OfType(ItemType::Line_C);
    CombineEffect(cross.item.Get(), pair.PartnerOf(cross).item.Get());
    co_await Seconds(0.4f);

    pair.End(complete);
    // The colour of the piece that is not the cross; with two crosses, the dragged one's.
    const ColorType lineColor = pair.b.type == ItemType::Line_C ? pair.a.color : pair.b.color;
    Ability_LineX(&pair.Centre(), lineColor);
    Ability_LineY(&pair.Centre(), lineColor);
    Ability_Cross(&pair.Centre(), color);
}

void AbilityManager::Ability_BombLine(ColorType /*color*/, Action complete) {
    StartRoutine(Co_WideShots(false, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType /*color*/, Action complete) {
    StartRoutine(Co_WideShots(true, std::move(complete)));
}

Routine AbilityManager::Co_WideShots(bool isDiagonal, Action complete) {
    // Stays set for about 1.2 seconds, through both wind-up waits and half a second after the
    // shots start, so it is still set when `complete` runs.
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair;
    const SwappedPiece& bomb = pair.OfType(ItemType::Bomb);
    const SwappedPiece& line = pair.PartnerOf(bomb);
    Board& centre = pair.Centre();
    CombineEffect(line.item.Get(), bomb.item.Get());
    co_await Seconds(0.4f);

    Blink(line.item.Get(), 0.5f);
    co_await Seconds(0.3f);

    Shake(0.05f);
    SoundManager::Instance()->PlayEffect("crossbomb");
    if (isDiagonal) {
        m_EffectMgr->GetTwinLineEffect()->LineCEffect(centre.GetBoardPos(), line.color, kWideBeam);
    } else {
        // Each call takes another copy from the pool, so the row and the column are two separate
        // effects.
        m_EffectMgr->GetTwinLineEffect()->LineXEffect(centre.GetBoardPos(), line.color, kWideBeam);
        m_EffectMgr->GetTwinLineEffect()->LineYEffect(centre.GetBoardPos(), line.color, kWideBeam);
    }
    pair.End(complete);
    const float delay = isDiagonal ? kDiagonalDelay : SerialBrustDelay;
    // All twelve shots are started together, three to an arm, each from a neighbour of the centre.
    for (const WideShot& shot : isDiagonal ? kDiagonalCross : kStraightCross) {
        StartRoutine(BigShot_Dir(centre[shot.start], shot.dir, delay, centre.IsJamBoard, shot.IsSide()));
    }
    co_await Seconds(0.5f);

    m_MatchMgr->SpecialEffect = false;
}

// `board` is ignored: the rings spread from the cell of the piece that was dragged onto.
void AbilityManager::Ability_BombBomb(Board* /*board*/, int range, Action complete) {
    StartRoutine(Co_Ability_BombBomb(range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(int range, Action complete) {
    const SwappedPair pair;
    CombineEffect(pair.a.item.Get(), pair.b.item.Get());
    co_await Seconds(0.3f);

    Blink(pair.a.item.Get(), 0.5f);
    co_await Seconds(0.3f);

    const ItemManager& tints = *ItemManager::Instance();
    m_EffectMgr->BombBigEffect(pair.Centre().GetBoardPos(),
                               {tints.GetColor(pair.a.color), tints.GetColor(pair.b.color)});
    co_await Seconds(0.3f);

    Boom(0.1f);
    pair.End(complete);
    // Awaited, so this routine lives until the rings are done, though `complete` has already run,
    // about 0.9 seconds after the start.
    co_await BurstRings(&pair.Centre(), range);
}

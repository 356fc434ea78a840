// Special pieces that the player is given, with a continue or for a video. They jump in from the middle of the screen.

#include <array>

#include "abilities/effects/EffectManager.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/Toss.h"

namespace {

constexpr std::array kAdRewards{ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
                                ItemType::Rainbow};

/// A gift takes the colour of the plain piece that it replaces; `Rnd` when that has none.
ColorType ColorOfGift(ItemType type, const Board& cell) {
    if (type == ItemType::Rainbow) return ColorType::None;
    const ColorType color = cell.m_item->m_Color;
    return color == ColorType::None ? ColorType::Rnd : color;
}

}  // namespace

void MatchManager::Continue_BonusItem(int itemCount, Action complete) {
    StartRoutine(Co_Continue_BonusItem(itemCount, std::move(complete)));
}

Routine MatchManager::Co_Continue_BonusItem(int itemCount, Action complete) {
    if (itemCount > 0) co_await GivePiece(ItemType::Bomb);
    if (itemCount > 1) co_await GivePiece(ItemType::Rainbow);
    RunOnce(complete);
}

void MatchManager::AdReward_Item(int item) {
    if (item >= 0 && item < std::ssize(kAdRewards)) StartRoutine(GivePiece(kAdRewards[item]));
}

Routine MatchManager::GivePiece(ItemType type) {
    Board* cell = GetNormalItemBoard();
    if (!cell) co_return;
    // Drawn once, so that the piece that flies in has the colour of the one that lands.
    ColorType color = ColorOfGift(type, *cell);
    if (color == ColorType::Rnd) color = GetRandomColor();
    co_await Co_CreateSpecailItem(cell, type, color);
}

Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    board->IsItemBrusting = board->IsDropAnim = true;
    const Handle flyer(board->CreateItem(type, color));
    flyer->GetNode().SetPosition(Toss::kLift);
    const Tween jump = Toss{.peakSize = 2}.Start(*flyer, *board);
    while (jump.IsActive()) co_await NextFrame();

    board->GenItem(type, color, false, false, true);
    board->IsItemBrusting = board->IsDropAnim = false;
    board->IsMatchingCheck = true;
    EffectManager::Instance()->ItemChangeEffect(board->GetBoardPos());
    if (flyer) flyer->Destroy();
    SoundManager::Instance()->PlayEffect("tm");
}

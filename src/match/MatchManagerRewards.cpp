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

/// A gift takes the colour of the plain piece that it replaces.
ColorType ColorOfGift(ItemType type, const Board& cell) {
    return type == ItemType::Rainbow ? ColorType::None : cell.m_item->m_Color;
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
    if (Board* cell = GetNormalItemBoard()) co_await Co_CreateSpecailItem(cell, type, ColorOfGift(type, *cell));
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

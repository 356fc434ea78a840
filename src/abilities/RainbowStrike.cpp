/*
 * Strikes the pieces of one colour on the board with bolts from a rainbow piece and then bursts
 * them. Both entry points settle the colour and whether jam spreads, and hand over to one routine:
 * it marks the targets, sends the bolts in groups, waits, bursts the marked cells and completes.
 * The start and the end of the rainbow's own animation must come in pairs, since they share a
 * counter.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Shares.h"
#include "abilities/SwappedPair.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/RainbowItem.h"

namespace {

constexpr int kBoltsInAGroup = 3;
constexpr int kMostGroups = 3;

}  // namespace

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    const ColorType color = m_MatchMgr->GetRandomColor();
    StartRoutine(Co_Ability_RainBowColorBrust(board, color, board->IsJamBoard, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const SwappedPair pair;
    const ColorType color = pair.PartnerOf(pair.In(board)).color;
    StartRoutine(Co_Ability_RainBowColorBrust(board, color, pair.Centre().IsJamBoard, std::move(complete)));
}

bool AbilityManager::CanStrike(const Board& cell, ColorType color) {
    // `None` matches nothing, so a strike with it ends with no targets. The piece is read only
    // once its colour has matched.
    return color != ColorType::None && PieceColor(cell) == color && cell.m_item->m_ItemType != ItemType::JellyMon &&
           !cell.GetPanel(PanelType::Bottle_Cage);
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete) {
    // A handle, because the piece may go during the waits below. It is null from the start when
    // the cell holds no rainbow.
    const Handle rainbow(dynamic_cast<RainbowItem*>(board->m_item));
    SoundManager::Instance()->PlayEffect("line_ready");
    StartRainBowEffect(rainbow.Get());
    co_await Seconds(0.5f);

    std::vector<Board*> targets;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!CanStrike(*cell, color) || cell->IsDropAnim || cell->IsItemBrusting) continue;
        cell->IsItemBrusting = true;  // nothing else bursts, matches or moves it while the bolts are out
        targets.push_back(cell);
    }
    ShuffleList(targets);
    float delay = 0;
    // 7 targets give two groups of 3 and 4, 20 give 6, 6 and 8, and no targets give one empty
    // group without bolts.
    for (std::vector<Board*>& group : SplitIntoShares(targets, kBoltsInAGroup, kMostGroups)) {
        StartRoutine(RainBowColorBrustEffect(std::move(group), board, delay));
        // Replaced, not added up: the first group goes at once, and each later one 0.1 to 0.2
        // seconds after the first.
        delay = LooksRandom().Range(0.1f, 0.2f);
    }
    co_await Seconds(1);

    for (Board* cell : targets) {
        cell->IsItemBrusting = false;
        cell->Brust(false, 0, true, false);
        if (isJam) cell->JamPanelCreate(0);
    }
    Boom(0.05f);
    EndRainBowEffect(rainbow.Get(), {});
    co_await Seconds(0.2f);

    complete();
}

Routine AbilityManager::RainBowColorBrustEffect(std::vector<Board*> targets, Board* startBoard, float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (!startBoard->m_item) co_return;

    for (Board* cell : targets) {
        if (!cell->m_item) continue;
        Node& piece = cell->m_item->GetNode();
        Bolt(startBoard->m_item->GetNode(), piece, 0.8f, [struck = Handle(&piece)] {
            if (struck) struck->KillTweens();
        });
    }
    SoundManager::Instance()->PlayEffect("lightning");
}

void AbilityManager::StartRainBowEffect(RainbowItem* item) {
    // Counted before the null test, because `EndRainBowEffect` counts down even without an item.
    // The first rainbow is moved forward by 2.5, and a second one at the same time by 2.51.
    const int liftedBefore = RainbowItem::m_BurstCount++;
    if (!item) return;
    Node& node = item->GetNode();
    node.KillTweens();
    MoveForward(*item, 2.5f + 0.01f * liftedBefore);
    node.SetLocalRotation(0);
    tween::Sequence(node)
        .AppendInterval(0.1f)
        .Append(tween::Scale(node, 3, 0.2f).SetEase(Ease::OutBack))
        .AppendCallback([item] { item->PlayEffect(); })
        .OnUpdate([&node, position = node.Position()] { node.SetPosition(position); });
}

void AbilityManager::EndRainBowEffect(RainbowItem* item, Action complete) {
    constexpr float kShrinkTime = 0.3f;
    // Runs on the manager's node and has an interval of its own, so the count still comes down
    // after 0.3 seconds when the item is null.
    const Tween shrink = tween::Sequence(GetNode()).AppendInterval(kShrinkTime);
    if (item) shrink.Insert(0, tween::Scale(item->GetNode(), 0, kShrinkTime).SetEase(Ease::InBack));
    shrink.OnComplete([rainbow = Handle(item), complete = std::move(complete)] {
        if (rainbow) rainbow->StopEffect();
        --RainbowItem::m_BurstCount;
        if (complete) complete();
    });
}

/*
 * Two obstacle phases for bears: one moves or retires those on the board, the other adds new ones
 * at start cells. Moves change the board data at once and let tweens catch up, with the pieces
 * held in their cells until the animation ends. Each animation carries a callback from
 * CountAnimation, called when it has finished. Both phases stop their usual work once the bear
 * goal is met.
 */
#include "match/steps/BearSteps.h"

#include <algorithm>
#include <cstdint>

#include "abilities/effects/EffectManager.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "match/HeldPiece.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/JellyBearItem.h"

namespace {

constexpr float kJumpSeconds = 0.5f;
constexpr float kReplaceSeconds = 0.3f;

bool HoldsBear(const Board& cell) {
    return cell.m_item && cell.m_item->m_ItemType == ItemType::JellyBear;
}

bool IsBearGoalMet(const Stage& stage, const MissionManager& missions) {
    return stage.isBearMission && missions.GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

void LetBearGo(Board& cell, bool pulses) {
    // The plain piece inherits the colour of the bear it replaces.
    cell.GenItem(ItemType::Normal, cell.m_item->m_Color, false, false, pulses);
    SoundManager::Instance()->PlayEffect("bear_goal");
}

/// Keeps its depth.
Tween Hop(Item& piece) {
    const Vec3 to{Vec2(piece.m_Board->GetBoardPos()), piece.GetNode().Position().z};
    return tween::Move(piece.GetNode(), to, kJumpSeconds).SetEase(Ease::InOutBack);
}

/// Changes the scale along x (0) or y (1) alone.
Tween ScaleAlong(int axis, Node& node, float from, float to, float seconds, Ease ease) {
    return tween::Value(node, from, to, seconds,
                        [axis, target = Handle(&node)](float size) {
                            // The node can vanish while the tween is running.
                            if (!target) return;
                            // The current scale is read afresh and one axis replaced, so tweens on
                            // x and y can overlap without undoing each other.
                            Vec2 scale = target->LocalScale();
                            scale[axis] = size;
                            target->SetLocalScale(scale);
                        })
        .SetEase(ease);
}

}  // namespace

// Jumping

ObstacleStep::HandOver BearJumpStep::Act() {
    if (JellyBearItem::m_Count <= 0) return HandOver::WhenStill;
    if (IsBearGoalMet(MatchMgr->m_CSD, *MissionMgr)) {
        // With the goal met nobody jumps; the bears are all replaced together under a single
        // counted callback.
        ReplaceBear(CountAnimation());
        return HandOver::WhenStill;
    }

    // One that jumps to a later cell is met a second time.
    std::vector<const Item*> Bears;
    for (Board* board : MatchMgr->m_ListBoard) {
        if (!HoldsBear(*board) || !board->IsPanelItemDrop()) continue;

        Board* top = board->GetDropBoard();
        // No cell upstream, or a warp exit, means the bear has nowhere to go. On a conveyer belt
        // it stays a bear and waits.
        if (!top || board->IsWarpOutBoard) {
            if (!board->IsConveyerBeltBoard) LetBearGo(*board, false);
        } else if (top->m_item && top->IsPanelItemDrop() && !HoldsBear(*top) &&
                   std::ranges::count(Bears, board->m_item) == 0) {
            // Recorded by piece, not by cell, because the swap below changes which cell holds it.
            Bears.push_back(board->m_item);
            JellyBearJump(board, top, CountAnimation());
        }
    }
    return HandOver::WhenStill;
}

void BearJumpStep::JellyBearJump(Board* board, Board* top, Action Complete) {
    SoundManager::Instance()->PlayEffect("bear_jump");
    std::swap(board->m_item, top->m_item);
    // The back pointers must be right before the tweens are built, since Hop takes its destination
    // from the piece's m_Board.
    board->m_item->m_Board = board;
    top->m_item->m_Board = top;

    // After the swap the bear is the piece in the upper cell.
    const Handle bear(static_cast<JellyBearItem*>(top->m_item));
    Node& node = bear->GetNode();
    // Moved nearer in depth so that it passes in front of the piece it trades places with; Hop
    // then preserves this depth.
    node.SetPosition(node.Position() + Vec3(0, 0, -0.3f));
    bear->PlayJump();

    // All parts fit the half-second hop. The height squashes to 0.8 by 0.1 s, stretches to 1.1 by
    // 0.4 s and settles at 1 by 0.5 s, while the width narrows to 0.9 during the stretch and
    // recovers at the end.
    tween::Sequence(MatchMgr->GetNode())
        .Insert(0, Hop(*board->m_item))
        .Insert(0, Hop(*bear))
        .Insert(0, ScaleAlong(1, node, 1, 0.8f, 0.1f, Ease::InQuart))
        .Insert(0.1f, ScaleAlong(1, node, 0.8f, 1.1f, 0.3f, Ease::OutQuart))
        .Insert(0.4f, ScaleAlong(1, node, 1.1f, 1, 0.1f, Ease::InQuart))
        .Insert(0.1f, ScaleAlong(0, node, 1, 0.9f, 0.1f, Ease::OutQuart))
        .Insert(0.4f, ScaleAlong(0, node, 0.9f, 1, 0.1f, Ease::OutQuart))
        .OnComplete([lower = HeldPiece(*board), upper = HeldPiece(*top), bear, Complete = std::move(Complete)] {
            // Both holds end before Complete, so what it sets off finds neither piece still held
            // by this jump.
            lower.Release();
            upper.Release();
            if (bear) {
                bear->PlayEffect();
                bear->PlayIdle();
            }
            Complete();
        });
}

void BearJumpStep::ReplaceBear(Action Complete) {
    bool hasReplaced = false;
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!HoldsBear(*cell)) continue;
        LetBearGo(*cell, true);
        EffectManager::Instance()->BonusItemChangeEffect(cell->GetBoardPos());
        hasReplaced = true;
    }
    // The wait gives the change time to be seen. Without bears Complete runs before this method
    // returns, so a caller must be ready for that.
    if (hasReplaced) {
        MatchMgr->CallAfter(kReplaceSeconds, std::move(Complete));
    } else {
        Complete();
    }
}

// Spawning

void BearSpawnStep::Step_Init() {
    ObstacleStep::Step_Init();
    Bear_Interval = 0;
}

ObstacleStep::HandOver BearSpawnStep::Act() {
    const Stage& stage = MatchMgr->m_CSD;
    // With a maximum of 5 and 3 bears present, room is 2. The count is widened before it is
    // negated, and the sum saturates.
    const int room = SaturatingAdd(stage.Bear_MaxExist, -std::int64_t{JellyBearItem::m_Count});
    // These tests come before the counter is raised, so a turn without room, or without start
    // cells, does not bring the next spawn closer.
    if (Board::ListBearStartPanel.empty() || IsBearGoalMet(stage, *MissionMgr) || room <= 0) return HandOver::AtOnce;
    // An interval of 3 gives two turns of waiting and a spawn on the third.
    if (++Bear_Interval < stage.Bear_Interval) return HandOver::AtOnce;

    Bear_Interval = 0;
    // Room is at least 1 here, which clamp needs for its bounds to be in order. A stage count of 0
    // becomes 1, and a count of 4 with room for 2 becomes 2.
    const int unplaced = SpawnBears(std::clamp(stage.Bear_SpawnCnt, 1, room), true);
    // The second pass places the remainder and may overwrite special pieces; with nothing left
    // over it does nothing.
    SpawnBears(unplaced, false);
    return HandOver::WhenStill;
}

int BearSpawnStep::SpawnBears(int wanted, bool sparesSpecialPieces) {
    std::vector<Panel*> candidates = GetStartBoards();
    while (wanted > 0 && !candidates.empty()) {
        Panel* start = RulesRandom().Pick(candidates);
        // Removed before it is tested, so each candidate is tried at most once and the loop ends
        // even if none will do.
        std::erase(candidates, start);
        Board& cell = *start->m_Board;
        if (HoldsBear(cell) || (sparesSpecialPieces && cell.m_item->IsSpecialItem())) continue;

        cell.GenItem(ItemType::JellyBear, Board::TakeSeedColor(), false, false, false);
        JellyBearSpawn(start, CountAnimation());
        --wanted;
    }
    return wanted;
}

std::vector<Panel*> BearSpawnStep::GetStartBoards() {
    std::vector<Panel*> starts = Board::ListBearStartPanel;
    // SpawnBears looks into the cell's piece without a null test, so empty cells must be dropped
    // here.
    std::erase_if(starts, [](const Panel* start) { return !start->m_Board->m_item; });
    return starts;
}

void BearSpawnStep::JellyBearSpawn(Panel* panel, Action Complete) {
    SoundManager::Instance()->PlayEffect("bear_jump");
    panel->PlaySpriteAni();

    // Taken after GenItem has put the bear in the cell, so it holds the bear and not the piece it
    // replaced.
    const HeldPiece held(*panel->m_Board);
    Node& bear = held.Get()->GetNode();
    bear.KillTweens();  // a new piece's own way of growing in
    tween::Scale(bear.SetLocalScale(0), 1, 0.5f)
        .SetEase(Ease::OutBack)
        .SetOwner(MatchMgr->GetNode())
        .OnComplete([held, Complete = std::move(Complete)] {
            held.Release();
            Complete();
        });
}

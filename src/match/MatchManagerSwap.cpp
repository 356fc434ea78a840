// The player's move.

#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"
#include "match/steps/BaseStep.h"
#include "screens/stage/TutorialManager.h"

namespace {

/// The dragged piece passes this far in front, its partner as far behind.
constexpr Vec3 kApart{0, 0, 0.2f};
/// Half-way the dragged piece is larger by this much, its partner smaller.
constexpr float kSwing = 0.5f;
// The covered share is elapsed time multiplied by speed, so at 5 or more a slide is complete by
// 0.2 on the `engine::Now()` scale.
constexpr float kStartSpeed = 5;
// How quickly a slide gathers speed.
constexpr float kForth = 1;
constexpr float kBack = 2;

/// Where a piece is over that cell while it slides: in front of all layers.
Vec3 Over(const Board* cell) {
    // Smaller z is nearer the viewer, which is why `Slide` subtracts `kApart` to lift one piece
    // and adds it to push the other back.
    return cell->GetBoardPos() + Vec3(0, 0, -1);
}

/// Slides `front` from one cell to the other and `behind`, if there is one, the opposite way.
Routine Slide(Handle<Item> front, Handle<Item> behind, Board* from, Board* to, float gain) {
    const double startTime = engine::Now();
    float speed = kStartSpeed;
    while (true) {
        const auto elapsed = static_cast<float>(engine::Now() - startTime);
        speed += gain * elapsed;
        const float distCovered = std::min(elapsed * speed, 1.f);
        // Zero at both ends and largest half-way: at 0.25 of the way it is 0.25, for scales of
        // 1.25 and 0.75; at 0.5 it is 0.5, for 1.5 and 0.5.
        const float swing = kSwing * (1 - std::abs(2 * distCovered - 1));
        // Both handles are tested again on each frame, since a piece can go while the routine
        // waits.
        if (front) {
            front->GetNode()
                .SetPosition(engine::Lerp(Over(from) - kApart, Over(to), distCovered))
                .SetLocalScale(1 + swing);
        }
        if (behind) {
            behind->GetNode()
                .SetPosition(engine::Lerp(Over(to) + kApart, Over(from), distCovered))
                .SetLocalScale(1 - swing);
        }
        // Tested after the pieces are placed, so the last frame puts them exactly on their target
        // at scale 1.
        if (distCovered >= 1) co_return;
        co_await EndOfFrame();
    }
}

/// Makes whatever piece the cell holds its own, and puts it in place.
void Seat(Board* cell) {
    if (!cell->m_item) return;
    // `Exchange` trades only the cells' `m_item`; until this line the piece still points to its
    // former cell.
    cell->m_item->m_Board = cell;
    cell->m_item->ResetTransform();
}

}  // namespace

void MatchManager::Switching(Item* A, Item* B) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    if (isSwitching || (tutorial.isTutorial && !tutorial.TrySwitchingApply(A, B))) return;
    StartRoutine(Co_Switching(A, B));
}

Routine MatchManager::Co_Switching(Handle<Item> A, Handle<Item> B) {
    // Leaves before `isSwitching` is set, so a refused swap has nothing to undo.
    if (!A->m_Board->IsNowItemSwitch() || !B->m_Board->IsNowItemSwitch()) co_return;
    isSwitching = true;
    if (FocusContainsItem(A.Get()) || FocusContainsItem(B.Get())) FocusInit();
    if (HintContainsItem(A.Get()) || HintContainsItem(B.Get())) HintInit();
    SoundManager::Instance()->PlayEffect("blockchange");

    // `B` is asked only if `A` declines. The flag tells `Combine` which of the two cells starts
    // the burst.
    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    if (checkCombine_A || B->CheckCombine(A->m_ItemType)) {
        co_await Combine(A, B, checkCombine_A);
    } else {
        co_await Exchange(A, B);
    }
    // Reached after a match, a bounce or a lost piece alike; until then `Switching` ignores
    // further swaps.
    isSwitching = false;
}

Routine MatchManager::Exchange(Handle<Item> A, Handle<Item> B) {
    Board* from = A->m_Board;
    Board* to = B->m_Board;
    // The cells trade pieces before the slide, so that `FindMatchesAround` judges the board as the
    // move would leave it. The outcome is known before anything is seen to move.
    std::swap(from->m_item, to->m_item);
    const bool stands = !from->FindMatchesAround().empty() || !to->FindMatchesAround().empty();
    co_await Slide(A, B, from, to, kForth);

    if (!stands) {
        SoundManager::Instance()->PlayEffect("popup");
        // Undoes the trade, then `A` slides from `to` back to `from`. This way out spends no move.
        std::swap(from->m_item, to->m_item);
        co_await Slide(A, B, to, from, kBack);
    }
    Seat(to);
    Seat(from);
    if (!stands) co_return;

    from->IsMatchingCheck = to->IsMatchingCheck = true;
    SpendMove(A.Get(), B.Get());
    SetStep(StepType::Matching);
}

Routine MatchManager::Combine(Handle<Item> A, Handle<Item> B, bool checkCombine_A) {
    Board* from = A->m_Board;
    Board* to = B->m_Board;
    // Read before the first wait, after which `A` may be gone.
    const bool bounces = A->m_ItemType == ItemType::JellyMon;
    B->GetNode().SetPosition(Over(to) + kApart);
    // The cells do not trade pieces here: `A` travels onto `B`, which stays behind it, so there is
    // no second piece to slide.
    co_await Slide(A, {}, from, to, kForth);

    if (bounces) {
        SoundManager::Instance()->PlayEffect("popup");
        co_await Slide(A, {}, to, from, kBack);
        Seat(from);
    }
    if (!A || !B) {  // a late burst has taken one of them
        // Whichever piece is left returns to its cell, and the turn goes on without spending a
        // move.
        Seat(from);
        Seat(to);
        co_return;
    }

    if (checkCombine_A) {
        from->CombineBrust(B->m_ItemType, to);
    } else {
        to->CombineBrust(A->m_ItemType, from);
    }
    if (A) A->m_BrustEffect = A->m_BrustArround = false;
    SpendMove(A.Get(), B.Get());
    ComboPlus(false);
    SetStep(StepType::Matching);
}

// Called once a swap has matched or combined, and before `SetStep`, so the shared step state below
// is already set when the phase changes.
void MatchManager::SpendMove(const Item* A, const Item* B) {
    MissionManager::Instance()->MoveLimitApply();
    MissionManager::Instance()->MissionInterval();
    m_itemMgr->Donut_IntervalApply();
    m_itemMgr->Spiral_IntervalApply();
    m_itemMgr->TimeBomb_IntervalApply();
    m_itemMgr->Mystery_IntervalApply();
    m_itemMgr->Chameleon_IntervalApply();
    m_itemMgr->Key_IntervalApply();
    SwitchingApply();
    if (TutorialManager& tutorial = *TutorialManager::Instance(); tutorial.isTutorial) tutorial.SwitchingApply(A, B);
    BaseStep::isItemStep = true;
    BaseStep::lastObstacleStep = StepType::TimeBomb;
    m_HintBoard = -1;
}

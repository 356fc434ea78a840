// The search for a possible move, and the shuffle when there is none.

#include <algorithm>

#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/Sides.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr float kScaleSeconds = 0.5f;
/// There are cells in which every colour in play makes a match.
constexpr int kMaxColorTries = 24;

bool HoldsNormalPiece(const Board* cell) {
    return cell->m_item && cell->m_item->m_ItemType == ItemType::Normal;
}

bool CanSwitch(const Board* cell) {
    return cell && cell->IsNowItemSwitch();
}

// Needs a piece in the cell. Stops at the first colour that makes no match; after the last try the
// piece keeps the colour it has.
void Recolor(Board& cell) {
    for (int i = 0; i < kMaxColorTries; ++i) {
        cell.m_item->SetColorRandomOther();
        if (cell.FindMatchesAround().empty()) return;
    }
    cell.IsMatchingCheck = true;  // the match that could not be avoided bursts when play goes on
}

void ScaleNormalPieces(const std::vector<Board*>& cells, float scale) {
    for (const Board* cell : cells) {
        if (HoldsNormalPiece(cell)) tween::Scale(cell->m_item->GetNode(), scale, kScaleSeconds);
    }
}

}  // namespace

// True means that no move is left, not that a shuffle is running.
bool MatchManager::ShufflingCheck() {
    return std::ranges::none_of(m_ListBoard, [this](Board* cell) { return GetCanSwitchingCount(cell) > 0; });
}

// Counts the sides that offer a move, from 0 to 4. Combinations are counted when no side gives a
// run, so the result is not the sum of both kinds.
int MatchManager::GetCanSwitchingCount(Board* bd) {
    if (!CanSwitch(bd)) return 0;
    const auto makesRun = [&](SQR_DIR side) {
        return IsPossibleMatch((*bd)[side], bd->m_item->m_Color, Opposite(side));
    };
    const auto combines = [&](SQR_DIR side) { return IsPossibleCombin(bd, (*bd)[side]); };
    const auto runs = bd->IsNowItemMatch() ? std::ranges::count_if(kSides, makesRun) : 0;
    return static_cast<int>(runs > 0 ? runs : std::ranges::count_if(kSides, combines));
}

bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    // Two neighbours in one line are enough, because the moved piece is the third.
    return !GetPossibleMatch(bd, color, exception, 2, 2, false).empty();
}

bool MatchManager::IsPossibleCombin(Board* a, Board* b) {
    // Both pieces are asked, so it is enough that one of them knows the combination. CanSwitch
    // also turns away a missing neighbour.
    return CanSwitch(a) && CanSwitch(b) &&
           (a->m_item->CheckCombine(b->m_item->m_ItemType) || b->m_item->CheckCombine(a->m_item->m_ItemType));
}

// Here bd is the cell that the piece would enter; it is not part of the result. The result lives
// in li_board_x and is overwritten by the next call, so keep a copy if it must last.
const std::vector<Board*>& MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception, int countX,
                                                          int countY, bool cheackY) {
    li_board_x.clear();
    li_board_y.clear();
    if (!CanSwitch(bd)) return li_board_x;

    const auto findRun = [&](std::vector<Board*>& run, SQR_DIR firstSide, int needed) {
        for (SQR_DIR side : {firstSide, Opposite(firstSide)}) {
            if (side != exception) bd->FindMatches_Dir_Recursive(color, run, side);
        }
        // Both directions of an axis count together: one match on the left and one on the right
        // satisfy a need of 2. A shorter run is dropped so that stray neighbours do not join the
        // result.
        if (std::ssize(run) < needed) run.clear();
    };
    findRun(li_board_x, SQR_DIR::LEFT, countX);
    findRun(li_board_y, SQR_DIR::TOP, countY);

    // A corner needs both axes; one alone counts as nothing.
    if (cheackY && (li_board_x.empty() || li_board_y.empty())) {
        li_board_x.clear();
    } else {
        li_board_x.insert(li_board_x.end(), li_board_y.begin(), li_board_y.end());
    }
    return li_board_x;
}

void MatchManager::Shuffling() {
    StartRoutine(Co_Shuffling());
}

// Pieces keep their cells and change colour while scaled to 0, so the change is not seen. Play
// resumes after they have grown back.
Routine MatchManager::Co_Shuffling() {
    m_uiThree->SetShuffling();
    ScaleNormalPieces(m_ListBoard, 0);
    SoundManager::Instance()->PlayEffect("shuffle");
    co_await Seconds(kScaleSeconds);

    const bool isMovable = RecolorUntilMovable();
    ScaleNormalPieces(m_ListBoard, 1);
    co_await Seconds(kScaleSeconds);

    if (isMovable) {
        SetMatchState(MatchState::Playing);
    } else {
        FailByShuffling();
    }
}

void MatchManager::Start_Shuffling() {
    // Recolours nothing when a move already exists, and does it without the animation of
    // Co_Shuffling.
    if (ShufflingCheck() && !RecolorUntilMovable()) FailByShuffling();
}

// Looks for a move after a full pass, not before, so callers that want to keep a playable board
// must check first. False means that MaxShuffleTryCount passes were not enough.
bool MatchManager::RecolorUntilMovable() {
    for (int pass = 0; pass < MaxShuffleTryCount; ++pass) {
        for (Board* cell : m_ListBoard) {
            if (HoldsNormalPiece(cell)) Recolor(*cell);
        }
        if (!ShufflingCheck()) return true;
    }
    return false;
}

void MatchManager::FailByShuffling() {
    // Set before the step changes, because EnterGameFail reads it to choose between game over and
    // an offer to continue.
    MissionManager::Instance()->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

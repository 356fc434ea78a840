// Choosing the swap to hint at. Each search leaves its cells in `hintbds` and answers the side to move to, or `NONE`.

#include <algorithm>

#include "match/Board.h"
#include "match/CellList.h"
#include "match/MatchManager.h"
#include "match/Sides.h"
#include "match/pieces/Item.h"

namespace {

constexpr SQR_DIR kSearchOrder[] = {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};

// Starts beside the given cell and stops at the first gap, unmatched piece or other colour.
// AddOnce keeps out cells that the square has already supplied.
void AddRun(std::vector<Board*>& cells, const Board& start, SQR_DIR side, ColorType color) {
    for (Board* cell = start[side]; cell && cell->IsNowItemMatch() && cell->m_item->m_Color == color;
         cell = (*cell)[side]) {
        AddOnce(cells, cell);
    }
}

}  // namespace

// The result refers to a member that the next search overwrites. It is empty exactly when the side
// is NONE; otherwise the cell to move is its last entry.
const std::vector<Board*>& MatchManager::GetHintBoard(SQR_DIR& sqr_dir) {
    hintbds.clear();
    sqr_dir = SQR_DIR::NONE;

    std::vector<Board*> candidates;
    std::ranges::copy_if(m_ListBoard, std::back_inserter(candidates),
                         [](const Board* cell) { return cell->IsNowItemSwitch() && cell->IsNowItemMatch(); });
    const int count = static_cast<int>(candidates.size());
    if (count == 0) return hintbds;
    // How long a player thinks must not change what falls next.
    if (m_HintBoard < 0) m_HintBoard = LooksRandom().Range(0, count);

    // The preferred shapes are tried on all candidates before the default ones are tried on any.
    for (const auto search : {&MatchManager::GetPreferredHint, &MatchManager::GetDefaultHint}) {
        // Walks down and around the ring, ending at the drawn index: with 5 candidates and
        // m_HintBoard 3 the order is 2, 1, 0, 4, 3. The remainder also keeps an index drawn from a
        // longer list in range.
        for (int i = count - 1; i >= 0; --i) {
            sqr_dir = (this->*search)(candidates[(m_HintBoard + i) % count]);
            if (sqr_dir != SQR_DIR::NONE) return hintbds;
        }
    }
    return hintbds;
}

// An item type without a case gives NONE for each candidate, which leaves the choice to
// GetDefaultHint.
SQR_DIR MatchManager::GetPreferredHint(Board* bd) {
    using enum HintShape;
    switch (m_CSD.hintItemType) {
        case ItemType::Butterfly: return GetFirstHint(bd, {Corner, Four, Square});
        case ItemType::Line_X:
        case ItemType::Line_Y: return GetFirstHint(bd, {Four});
        case ItemType::Line_C: return GetFirstHint(bd, {Corner});
        case ItemType::Rainbow: return GetFirstHint(bd, {Five});
        case ItemType::CondItem_Last: return GetFirstHint(bd, {Combination});
        default: return SQR_DIR::NONE;
    }
}

SQR_DIR MatchManager::GetDefaultHint(Board* bd) {
    using enum HintShape;
    // The order is the priority, since GetFirstHint stops at the first shape that fits. Three
    // stands last because it also fits wherever a longer run does.
    return GetFirstHint(bd, {Combination, Five, Corner, Four, Square, Three});
}

SQR_DIR MatchManager::GetFirstHint(Board* bd, std::initializer_list<HintShape> shapes) {
    for (HintShape shape : shapes) {
        SQR_DIR side = SQR_DIR::NONE;
        switch (shape) {
            case HintShape::Combination: GetHintBoardCombin(bd, side); break;
            // The counts leave out the moved piece: 4 neighbours in a line and the piece itself
            // make five.
            case HintShape::Five: side = GetHintBoard(bd, 4, 4, false); break;
            // Two neighbours are needed along both axes, so with the moved piece at least five
            // cells match.
            case HintShape::Corner: side = GetHintBoard(bd, 2, 2, true); break;
            case HintShape::Four: side = GetHintBoard(bd, 3, 3, false); break;
            case HintShape::Square: side = GetHintBoard2x2(bd); break;
            case HintShape::Three: side = GetHintBoard(bd, 2, 2, false); break;
        }
        if (side != SQR_DIR::NONE) return side;
    }
    return SQR_DIR::NONE;
}

SQR_DIR MatchManager::GetHintBoard(Board* bd, int countX, int countY, bool cheackY) {
    for (SQR_DIR side : kSearchOrder) {
        // Looks from the neighbour the piece would enter and skips the way back, so the piece is
        // not counted in its old place. A null neighbour yields an empty list.
        hintbds = GetPossibleMatch((*bd)[side], bd->m_item->m_Color, Opposite(side), countX, countY, cheackY);
        if (hintbds.empty()) continue;
        AddOnce(hintbds, bd);
        return side;
    }
    return SQR_DIR::NONE;
}

SQR_DIR MatchManager::GetHintBoard2x2(Board* bd) {
    const ColorType color = bd->m_item->m_Color;
    for (SQR_DIR side : kSearchOrder) {
        const Board* target = (*bd)[side];
        if (!target || !target->IsNowItemSwitch()) continue;
        hintbds2x2.clear();
        if (!target->FindMatches2X2(color, Opposite(side), hintbds2x2)) continue;

        // Lines leaving the target are followed on three sides, not back to the moved piece: for
        // LEFT these are TOP, BOTTOM and LEFT.
        const SQR_DIR across = side == SQR_DIR::TOP || side == SQR_DIR::BOTTOM ? SQR_DIR::LEFT : SQR_DIR::TOP;
        for (SQR_DIR way : {across, Opposite(across), side}) AddRun(hintbds2x2, *target, way, color);
        hintbds = hintbds2x2;
        hintbds.push_back(bd);
        return side;
    }
    return SQR_DIR::NONE;
}

void MatchManager::GetHintBoardCombin(Board* bd, SQR_DIR& sqr_dir) {
    for (SQR_DIR side : kSides) {
        if (!IsPossibleCombin(bd, (*bd)[side])) continue;
        // Partner first, mover last, as HintOffer expects.
        hintbds = {(*bd)[side], bd};
        sqr_dir = side;
        return;
    }
}

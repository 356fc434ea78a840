/*
 * Moves pieces from cell to cell and refills the gaps they leave. A request starts at a cell and
 * runs against the flow: GravityDropItemRow guards against loops, and RefillRow fills the cell and
 * passes the request to its source. A cell tries a creator or warp first, then a straight fall,
 * and a diagonal one only when nothing more will come straight. Ownership of a piece changes at
 * once, while the animation runs on and its callback marks the cell for a match check.
 */
#include <algorithm>

#include "match/Board.h"
#include "match/pieces/Item.h"

namespace {

/// A piece in a warp leaves the plane of the others by this much, so that the warp's masks hide it and not them.
constexpr float kWarpDepth = 0.02f;

}  // namespace

bool Board::GravityDropItemRow(Board* pb) {
    // A flow that comes round to a cell already on the way stops there, rather than asking round without end.
    if (IsRefilling) return false;
    IsRefilling = true;
    const bool isComing = RefillRow(pb);
    IsRefilling = false;
    return isComing;
}

// The cell that asks is pb, which may be null. True tells it that a piece can still come this way,
// so it should wait and not fill from the side.
bool Board::RefillRow(Board* pb) {
    if (IsPanelFixed()) return false;
    if (pb) {
        // The flow crosses a cell without a floor only in a straight line.
        const Board* source = pb->Drop();
        if (source && !source->m_defaultPanel && source->DropDir() != pb->DropDir()) return false;
    }

    const bool isWaiting = IsNowItemEmpty();
    if (!HasOneDropDir()) {
        if (!isWaiting) return false;
        // Must come before GetDropBoard, so that the source is looked up after the change of
        // direction.
        ChangeDropDir(nullptr);
    }

    Board* top = GetDropBoard();
    if (!isWaiting) {
        // A cell that is full still passes the request on, so that gaps further up are refilled.
        if (top && top->HasOneDropDir()) top->GravityDropItemRow(this);
        return IsCondItemDrop();
    }
    if (!top) return TopSpawnItem() && IsCondItemDrop();

    bool filled = CreatorSpawnItem(top);
    if (!filled && top->IsNowItemDrop()) {
        ItemDrop(top, false);
        filled = true;
    }
    // A cell with several directions is a drop start, and refills in its own turn.
    if (top->HasOneDropDir()) {
        // The source may have just given its piece away, so it refills now. If it can supply more,
        // this cell waits, even if still empty.
        if (top->GravityDropItemRow(this)) return IsCondItemDrop();
        if (!m_item) filled = SideFill() || filled;
    }
    return filled && IsCondItemDrop();
}

// A neighbour gives up its piece only when no cell on its own way still waits for it. Without such
// a neighbour, a creator beside an empty source may spawn here.
bool Board::SideFill() {
    if (Board* side = SideDrop(this)) {
        if (!side->CheckLastDrop()) return false;
        ItemDrop(side, true);
        return true;
    }
    if (!Drop() || !Drop()->IsEmptyPanel() || IsWarpInBoard) return false;
    return CreatorSpawnItem_Side(DropLeft()) || CreatorSpawnItem_Side(DropRight());
}

// The preference changes only when the other side has to serve. With TOPLEFT preferred and only
// the right able to give, the right cell is returned and TOPRIGHT is tried first next time.
Board* Board::SideDrop(Board* bd) {
    const bool prefersLeft = Side_Dir == SQR_DIR::TOPLEFT;
    Board* preferred = prefersLeft ? bd->DropLeft() : bd->DropRight();
    if (CanTakeDiagonally(preferred)) return preferred;

    Board* other = prefersLeft ? bd->DropRight() : bd->DropLeft();
    if (!CanTakeDiagonally(other)) return nullptr;
    Side_Dir = prefersLeft ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    return other;
}

bool Board::CanTakeDiagonally(const Board* side) const {
    if (!side || !side->IsNowItemDrop()) return false;
    return (HasOneDropDir() && side->HasOneDropDir() && side->DropDir() == DropDir()) || IsCheckDropLine(side);
}

bool Board::CheckLastDrop() const {
    // Coming round to a cell already on the way finds no other cell waiting.
    if (IsCheckingLastDrop) return true;
    IsCheckingLastDrop = true;
    const bool isLast = IsLastDrop();
    IsCheckingLastDrop = false;
    return isLast;
}

bool Board::IsLastDrop() const {
    // A warp entrance passes its pieces to its exit, so its neighbours have no claim on them.
    if (IsWarpInBoard) return CheckLastDrop(m_warpOutBoard);
    return std::ranges::all_of(Sides(), [this](const Board* neighbour) {
        return !neighbour || !neighbour->TakesFrom(this) || CheckLastDrop(neighbour);
    });
}

// True if the cell ahead needs nothing: it is missing, blocked or bursting. A gap gives false. A
// filled cell is followed further only if it is a warp entrance.
bool Board::CheckLastDrop(const Board* dropReference) {
    if (!dropReference) return true;
    const Board& cell = *dropReference;
    if (!cell.IsEmptyPanel() && (!cell.IsCondItemDrop() || cell.IsItemBrusting)) return true;
    if (cell.IsNowItemEmpty()) return false;
    return !cell.IsWarpInBoard || cell.CheckLastDrop();
}

void Board::ItemDrop(Board* drop, bool side) {
    if (!drop->m_item) return;
    // The source is empty from this moment, so it can be refilled in the same pass.
    m_item = std::exchange(drop->m_item, nullptr);
    m_item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    if (!m_item) return;
    // Set before the animation starts, so that an arrival that came at once would not be
    // overwritten.
    IsDropAnim = true;
    const auto arrive = [this] {
        ChangeDropDir(nullptr);
        IsMatchingCheck = true;
        IsDropAnim = false;
    };
    m_item->DropAnim(GetBoardPos(), create, side, this, arrive, DropDir());
}

// The piece in the warp exists twice for a while: this copy comes out as the original slides in.
// It reads top->m_item, so it must run before WarpInItemDestroy empties that slot.
void Board::WarpOutItemCreate(Board* top) {
    const Item* entering = top->m_item;
    Item* piece = GenItem(entering->m_ItemType, entering->m_Color, false, false, false);
    piece->Copy(entering);
    piece->m_ItemDrop.Copy(entering->m_ItemDrop);
    piece->m_WarpPassCount = entering->m_WarpPassCount + 1;
    piece->GetNode().SetPosition(GetBoardPos() - GetWarpDropVector(kWarpDepth));

    IsDropAnim = true;
    const auto arrive = [this, piece] {
        IsMatchingCheck = true;
        IsDropAnim = false;
        piece->GetNode().SetPosition(GetBoardPos());
    };
    piece->DropAnim(GetBoardPos() - Vec3(0, 0, kWarpDepth), false, false, this, arrive, DropDir());
}

// Once taken out of m_item the piece belongs to no cell, and the callback is what destroys it.
void Board::WarpInItemDestroy(Board* top) {
    Item* piece = std::exchange(top->m_item, nullptr);
    piece->GetNode().SetPosition(top->GetBoardPos() + Vec3(0, 0, kWarpDepth));
    const auto arrive = [piece] { piece->Destroy(); };
    piece->DropAnim(top->GetBoardPos() + top->GetWarpDropVector(kWarpDepth), false, false, nullptr, arrive,
                    top->DropDir());
}

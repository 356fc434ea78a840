// The focus and the hint: pieces that pulse while the board waits for a move.

#include <algorithm>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"

namespace {

// Added depths sum up: a mover brought nearer by 0.11 and then by 0.01 stands 0.12 in front of its
// resting place.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.7f;
/// World units that the piece to move leans towards its partner.
constexpr float kNudge = 0.1f;

void BringNearer(Node& piece, float depth) {
    piece.SetLocalDepth(piece.LocalPosition().z - depth);
}

// The loop has no end of its own, so a pulsing piece must go into a list that Calm later empties.
void Pulse(Node& piece) {
    tween::Scale(piece, kPulseScale, kPulseSeconds).SetLoops(engine::kForever, LoopType::Yoyo);
}

// A handle may have gone empty since the pulse began, hence the test. Tweens die before the reset;
// a live one would overwrite the restored transform on its next update.
void Calm(std::vector<Handle<Item>>& pieces) {
    for (const Handle<Item>& piece : pieces) {
        if (!piece) continue;
        piece->GetNode().KillTweens();
        piece->ResetTransform();
    }
    pieces.clear();
}

bool Contains(const std::vector<Handle<Item>>& pieces, const Item* piece) {
    return piece && std::ranges::count(pieces, piece, &Handle<Item>::Get) > 0;
}

}  // namespace

void MatchManager::FocusShow() {
    if (m_CSD.focus.empty()) return;
    m_IsFocus = true;
    for (int index : m_CSD.focus) {
        Item* piece = m_ListBoard[index]->m_item;
        if (!piece) continue;
        List_FocusItem.emplace_back(piece);
        BringNearer(piece->GetNode(), 0.01f);
        Pulse(piece->GetNode());
    }
    StartRoutine(Co_StopFocus());
}

// Overwrites the focus cells in m_CSD with the cells of these pieces, so each piece must be
// non-null and stand on a board. FocusInit comes first to bring the previously focused pieces to
// rest.
void MatchManager::FocusShow(const std::vector<Item*>& items) {
    FocusInit();
    m_CSD.focus.clear();
    for (const Item* piece : items) m_CSD.focus.push_back(piece->m_Board->Index());
    FocusShow();
}

void MatchManager::FocusInit() {
    m_IsFocus = false;
    Calm(List_FocusItem);
}

bool MatchManager::FocusContainsItem(const Item* i) const {
    return Contains(List_FocusItem, i);
}

Routine MatchManager::Co_StopFocus() {
    if (List_FocusItem.empty()) co_return;
    while (m_StepType == StepType::Wait) co_await NextFrame();
    FocusInit();
}

void MatchManager::HintOffer(float time) {
    if (m_HintOffer || !List_FocusItem.empty()) return;
    m_HintTime += kDeltaTime;
    if (m_HintTime < time) return;
    // Cleared before the search, so a search that finds nothing is repeated after another full
    // wait and not on the next call.
    m_HintTime = 0;

    SQR_DIR side = SQR_DIR::NONE;
    const std::vector<Board*>& cells = GetHintBoard(side);
    if (cells.empty()) return;
    for (const Board* cell : cells) {
        List_HintItem.emplace_back(cell->m_item);
        BringNearer(cell->m_item->GetNode(), 0.11f);
        Pulse(cell->m_item->GetNode());
    }

    // The searches put the cell to move last and set the side whenever they leave cells, so both
    // lookups are valid here.
    const Board& from = *cells.back();
    const Board& to = *from[side];
    Node& mover = from.m_item->GetNode();
    // In a combination the partner pulses at the same depth; the extra step keeps the mover in
    // front of it.
    if (HintContainsItem(to.m_item)) BringNearer(mover, 0.01f);
    const Vec3 nudge = engine::Normalized(to.GetBoardPos() - from.GetBoardPos()) * kNudge;
    tween::LocalMove(mover, mover.LocalPosition() + nudge, kPulseSeconds)
        .SetEase(Ease::InOutBack)
        .SetLoops(engine::kForever, LoopType::Yoyo);

    m_HintOffer = true;
    StartRoutine(Co_StopHint());
}

void MatchManager::HintOffer() {
    // A negative value makes GetHintBoard draw a new starting candidate. HintInit leaves it alone,
    // so timed hints keep the earlier draw.
    m_HintBoard = -1;
    HintInit();
    HintOffer(0);
}

void MatchManager::HintInit() {
    m_HintOffer = false;
    m_HintTime = 0;
    Calm(List_HintItem);
}

bool MatchManager::HintContainsItem(const Item* i) const {
    return Contains(List_HintItem, i);
}

Routine MatchManager::Co_StopHint() {
    while (m_StepType == StepType::Wait && !isSwitching) co_await NextFrame();
    HintInit();
}

/*
 * Builds one sequence that moves a piece and its shadow to the target cell in the same time. Both
 * swell in the first half and shrink in the second.
 */
#include "match/pieces/Toss.h"

#include "match/Board.h"
#include "match/pieces/Item.h"

namespace {

constexpr float kSeconds = 0.8f;
constexpr float kShadowPeakSize = 0.8f;

void AddSwing(const Tween& flight, Node& node, float peakSize, float endSize) {
    flight.Insert(0, tween::Scale(node, peakSize, kSeconds / 2).SetEase(Ease::OutCubic));
    flight.Insert(kSeconds / 2, tween::Scale(node, endSize, kSeconds / 2).SetEase(Ease::InCubic));
}

}  // namespace

Tween Toss::Start(Item& piece, Board& target) const {
    const Vec3 landing = target.GetBoardPos() + kLift;
    Tween flight = tween::Sequence(target.GetNode());
    AddSwing(flight, piece.GetNode(), peakSize, endSize);
    flight.Insert(0, tween::Jump(piece.GetNode(), landing, height, 1, kSeconds));

    // Held by handle, since the shadow may be gone before the flight ends.
    const Handle shadow(piece.CreateShadow());
    if (!shadow) return flight;
    Node& node = shadow->GetNode();
    AddSwing(flight, node, kShadowPeakSize, endSize);
    // The shadow slides straight across at its own depth while the piece arcs, which makes the
    // height visible.
    flight.Insert(0, tween::Move(node, {Vec2(landing), node.Position().z}, kSeconds).SetEase(Ease::Linear));
    return flight.OnComplete([shadow] {
        if (shadow) shadow->DestoryShadow();
    });
}

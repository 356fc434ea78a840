/*
 * Sends a wisp from a ghost to its target by adding up relative moves: one straight flight, and a
 * step sideways that is taken back in the second half.
 */
#include "abilities/effects/GhostEffect.h"

#include "match/pieces/GhostItem.h"

void GhostEffect::SetInfo(const GhostItem& start, const Node& end, float /*dis*/, float time) {
    constexpr float kFlight = 0.5f;
    const Vec3 inFront(0, 0, -1);
    Node& node = GetNode();
    node.SetPosition(start.m_startPos.empty() ? start.GetNode().Position() + inFront
                                              : LooksRandom().Pick(start.m_startPos)->Position());

    const Vec3 delta = end.Position() + inFront - node.Position();
    // At right angles to the flight and one unit long, to either side: a way of (3, 4) gives
    // (-0.8, 0.6) or (0.8, -0.6).
    const Vec3 side = engine::Normalized(Vec3(-delta.y, delta.x, 0)) * (LooksRandom().CoinFlip() ? 1.f : -1.f);
    tween::Sequence(node)
        .Insert(0, tween::MoveBy(node, delta, kFlight).SetEase(Ease::Linear))
        .Insert(0, tween::MoveBy(node, side, kFlight / 2))
        .Insert(kFlight / 2, tween::MoveBy(node, -side, kFlight / 2));
    SetRestoreTime(time);
}

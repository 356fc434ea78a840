#include "match/Board.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"

namespace {

using Hardness = ItemManager::ItemHardness;

/// Seconds of every stretch, squash and pulse.
constexpr float kBeat = 0.1f;

Tween Shape(Node& node, Vec2 scale) {
    return tween::Scale(node, scale, kBeat).SetEase(Ease::OutCubic);
}

/// What a stretch along the fall adds to the scale; a squash takes as much away.
Vec2 StretchOf(Hardness hardness, DROP_DIR dir) {
    const float amount = hardness == Hardness::SOFT ? 0.1f : 0.05f;
    return dir == DROP_DIR::U || dir == DROP_DIR::D ? Vec2(-amount, amount) : Vec2(amount, -amount);
}

Vec3 ReboundOf(DROP_DIR dir) {
    constexpr float kHeight = 0.02f;
    switch (dir) {
        case DROP_DIR::U: return {0, kHeight, 0};
        case DROP_DIR::D: return {0, -kHeight, 0};
        case DROP_DIR::L: return {-kHeight, 0, 0};
        case DROP_DIR::R: return {kHeight, 0, 0};
        default: return Vec3(0);
    }
}

}  // namespace

void Item::ResetPosition() {
    GetNode().SetPosition({Vec2(m_Board->GetBoardPos()), 0});
}

void Item::ResetTransform() {
    ResetPosition();
    GetNode().SetLocalScale(1).SetRotation(0);
}

void Item::DropAnim(Vec3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir) {
    StartRoutine(m_ItemDrop.Co_ItemDrop(this, des, Create, side, bd, std::move(onComplete), drop_Dir));
}

void Item::Reshape(Tween tween) {
    m_shapeTween.Kill();
    m_shapeTween = std::move(tween);
}

void Item::PopIn(bool changed) {
    Node& node = GetNode();
    if (changed) {
        node.SetLocalScale(1);
        Reshape(tween::Sequence(node)
                    .Append(Shape(node, Vec2(0.5f)))
                    .Append(Shape(node, Vec2(1.1f)))
                    .Append(Shape(node, Vec2(1))));
    } else {
        node.SetLocalScale(0.5f);
        Reshape(Shape(node, Vec2(1)));
    }
}

void Item::Stretch(DROP_DIR drop_Dir) {
    const Hardness hardness = ItemManager::Instance()->Hardness;
    if (hardness != Hardness::HARD) Reshape(Shape(GetNode(), 1.f + StretchOf(hardness, drop_Dir)));
}

void Item::RelaxUnlessFalling() {
    if (ItemManager::Instance()->Hardness == Hardness::HARD) return;
    // A fall that goes on does so in the next frame, and its stretch then replaces this.
    Reshape(Shape(GetNode(), Vec2(1)).SetDelay(2 * kDeltaTime));
}

void Item::ListDropAnim(DROP_DIR drop_Dir) {
    // A piece that falls into a cell whose own piece went early bursts in its place, unless it cannot burst or the
    // cell's layers keep it (a cage takes the hit instead); those must still lose their stretch.
    if (m_Board->IsItemBrusting && m_Brust && m_Board->IsPanelItemBrust()) return;
    const ItemManager& tuning = *ItemManager::Instance();
    if (tuning.DropMoving && m_Board->m_item) m_Board->m_item->Rebound(drop_Dir);
    if (tuning.Hardness == Hardness::HARD) return;

    Node& node = GetNode();
    const Vec2 stretch = StretchOf(tuning.Hardness, drop_Dir);
    const Tween squash = tween::Sequence(node).Append(Shape(node, 1.f - stretch));
    if (tuning.Hardness == Hardness::SOFT) squash.Append(Shape(node, 1.f + stretch));
    Reshape(squash.Append(Shape(node, Vec2(1))));
}

void Item::Rebound(DROP_DIR drop_Dir) {
    if (!m_Actor || m_DropMovingSeq.IsActive()) return;
    const auto moveTo = [this](Vec3 offset) {
        return tween::LocalMove(*m_Actor, offset, kBeat / 2).SetEase(ItemManager::Instance()->m_DropMovingCurve);
    };
    m_DropMovingSeq = tween::Sequence(*m_Actor).Append(moveTo(ReboundOf(drop_Dir))).Append(moveTo(Vec3(0)));
    m_DropMovingSeq.OnComplete([this] { m_Actor->SetLocalPosition(Vec3(0)); });
}

void Item::ClearDropAnim() {
    std::exchange(m_DropMovingSeq, {}).Kill();
}

/*
 * Makes a sprite or a figure blink by pulsing the tint of a copy attached to its node. Play picks
 * the kind of copy, starts an endless tint and times ReStore, which drops the figure's copy and
 * returns the effect to its pool.
 */
#include "abilities/effects/SignEffect.h"

#include "abilities/effects/SkeletonClone.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/ObjectPool.h"
#include "match/pieces/Item.h"

namespace {

constexpr float kDrawSize = 0.72f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kInFront = -0.01f;

}  // namespace

void SignEffect::OnCreate() {
    m_Sr->SetDrawSize(Vec2(kDrawSize));
    skeletonClone = &GetNode().Add<SkeletonClone>();
}

// Everything is set afresh, since a blink whose piece went back to the pool went with it, without `ReStore`.
void SignEffect::Play(SpriteRenderer& render, float time, float size) {
    Node& target = render.GetNode();
    auto* skeletonAnimation = target.GetInChildren<Skeleton>();
    GetNode().SetParent(target);
    GetNode().SetLocalPosition({0, 0, kInFront}).SetLocalScale(size).SetLocalRotation(0);

    // Forgets the last piece; the overload for an Item sets it again after this call returns.
    m_Item = {};
    m_Sr->SetEnabled(!skeletonAnimation);
    m_Sr->SetSprite(skeletonAnimation ? nullptr : render.GetSprite());
    skeletonClone->Initialize(skeletonAnimation, true);

    const auto tint = [this](Color color) {
        m_Sr->SetColor(color);
        skeletonClone->SetMatColor(color);
    };
    tint(engine::kBlack);
    tween::Value(GetNode(), engine::kBlack, engine::kWhite, kBlinkSeconds, tint)
        .SetLoops(engine::kForever, LoopType::Yoyo);
    CallAfter(time, [this] { ReStore(); });
}

void SignEffect::Play(Item& item, float time, float size) {
    Play(*item.m_SpriteRender, time, size);
    m_Item = &item;
}

void SignEffect::OnUpdate() {
    // A disabled sprite means that a figure's copy is blinking instead, so there is nothing to
    // refresh.
    if (m_Item && m_Sr->IsEnabled()) m_Sr->SetSprite(m_Item->m_SpriteRender->GetSprite());
}

void SignEffect::ReStore() {
    skeletonClone->Cleanup();
    ObjectPool::Instance()->Restore(GetNode());
}

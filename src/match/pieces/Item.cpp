/*
 * Begins and ends the uses of a pooled piece and keeps its picture in step with its colour. `Init`
 * clears what the last use left behind and then sets the colour; `Destroy` and `DestoryShadow`
 * give the node back. A colour reaches the picture through `SetColor` and `SetSprite`, both
 * virtual, so overrides already run during the base `Init`.
 */
#include "match/pieces/Item.h"

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/ItemEyeAni.h"
#include "match/pieces/ItemManager.h"
#include "screens/stage/UI_ThreeMatch.h"

void Item::OnCreate() {
    if (!m_SpriteRender) m_SpriteRender = GetNode().GetInChildren<SpriteRenderer>();
}

void Item::Init(Board* board, ItemType type, ColorType color) {
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = UI_ThreeMatch::Instance();
    m_EffectMgr = EffectManager::Instance();
    m_AbilityMgr = AbilityManager::Instance();
    // `ReStore` leaves the picture hidden, which the next use has to undo.
    SetVisible(true);

    m_Board = board;
    m_ItemType = type;
    m_Conbinetype = ItemType::None;
    m_WarpPassCount = 0;
    m_ItemDestoryTime = kDestroyDelay;
    m_MissionApplied = false;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_ItemDrop.Init();

    // Its last use may have ended in the middle of any animation.
    GetNode().SetLocalScale(1).SetLocalRotation(0);
    if (m_Actor) m_Actor->SetLocalPosition(Vec3(0));
    m_SpriteRender->GetNode().SetLocalPosition(Vec3(0));
    m_SpriteRender->SetColor(engine::kWhite);
    // The qualified name keeps overrides out, such as the butterfly's, which also touches its
    // skeleton.
    Item::ResetSprite();

    // Comes last: a random draw needs `m_MatchMgr`, and overrides may read the other fields set
    // above.
    SetColor(color == ColorType::Rnd ? GetRandomColor() : color);
}

void Item::Destroy() {
    ClearDropAnim();
    ObjectPool::Instance()->Restore(GetNode());
}

void Item::ReStore(float time) {
    SetVisible(false);
    if (time > 0) {
        CallAfter(time, [this] { Destroy(); });
    } else {
        Destroy();
    }
}

// Relies on the order of `ItemType`: whatever stands between `Butterfly` and `Rainbow` counts as
// special.
bool Item::IsSpecialItem() const {
    return (m_ItemType >= ItemType::Butterfly && m_ItemType <= ItemType::Rainbow) ||
           m_ItemType == ItemType::BonusCross || m_ItemType == ItemType::BonusBomb;
}

// Overwrites the sound flag too, so call `SetBrustSound` after this. The values hold until the
// next `Init`.
void Item::SetDestroyTime(float DestoryTime, bool bBust) {
    m_ItemDestoryTime = DestoryTime;
    m_BrustScore = m_BrustSound = m_BrustEffect = bBust;
}

// Colour and picture

void Item::SetColor(ColorType color) {
    m_Color = color;
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetColorRandom() {
    SetColor(GetRandomColor());
}

void Item::SetColorRandomOther() {
    SetColor(GetRandomOtherColor());
}

ColorType Item::GetRandomColor() const {
    return m_MatchMgr->GetRandomColor();
}

ColorType Item::GetRandomOtherColor() const {
    // With one colour in play, or two of which an eased stage withholds one, there may be no other.
    constexpr int kTries = 100;
    ColorType color = m_Color;
    // Stops at the first draw that differs, and gives up with its own colour after 100 equal ones.
    for (int i = 0; i < kTries && color == m_Color; ++i) color = GetRandomColor();
    return color;
}

void Item::SetSprite(int index) {
    // With six sprites, index 6 changes neither the picture nor the eyes.
    if (index < 0 || index >= std::ssize(List_KindSprite)) return;
    m_SpriteRender->SetSprite(List_KindSprite[index]);
    if (m_eyes) m_eyes->SetColor(index);
}

void Item::ResetSprite() {
    m_SpriteRender->GetNode().SetLocalScale(1).SetLocalRotation(0);
}

void Item::SetVisible(bool visible) {
    m_SpriteRender->GetNode().SetActive(visible);
}

Item* Item::CreateShadow() {
    if (!ItemManager::Instance()->Shadow) return nullptr;
    Item* shadow = m_Board->CreateItem(m_ItemType, m_Color);
    shadow->m_SpriteRender->SetColor(engine::kBlack.WithAlpha(0.4f));
    if (shadow->m_eyes) shadow->m_eyes->Hide();
    shadow->GetNode().SetPosition(GetNode().Position() + Vec3(0, 0, 0.01f)).SetLocalScale(1);
    return shadow;
}

// Takes back the tint and place that `CreateShadow` gave, so that the pooled node does not carry
// them into its next use.
void Item::DestoryShadow() {
    GetNode().SetPosition(Vec3(0)).SetLocalScale(1);
    m_SpriteRender->SetColor(engine::kWhite);
    ObjectPool::Instance()->Restore(GetNode());
}

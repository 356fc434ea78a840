/*
 * A bomb's counter drops by one at each SwitchingApply event, which it hears while enabled. Init,
 * Copy and the event all go through TimeBombCnt, which updates the text and picks between a single
 * tick and the lasting throb. The tick is a sequence kept in m_Seq, so that a new tick or a burst
 * can cut it short.
 */
#include "match/pieces/TimeBombItem.h"

#include "abilities/effects/EffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/text/Text.h"
#include "frame/Numbers.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/ItemManager.h"

void TimeBombItem::OnEnable() {
    CountedItem::OnEnable();
    // The callback captures this, so OnDisable must remove it under the same key.
    MatchManager::SwitchingApply.Add(this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    CountedItem::OnDisable();
    MatchManager::SwitchingApply.Remove(this);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Text->GetNode().SetActive(true);
    // Must be set before the counter, or a bomb that starts at 5 or less would tick on arrival.
    m_Firstset = true;
    TimeBombCnt(m_MatchMgr->m_CSD.TimeBomb_FirstCount);
    if (!m_Light->IsPlaying()) m_Light->Play();
}

void TimeBombItem::Copy(const Item* item) {
    m_Firstset = true;
    TimeBombCnt(static_cast<const TimeBombItem*>(item)->m_Value);
    // A bomb that has run out may still ride a belt before it is seen to explode.
    Handle<Item>& over = MissionManager::Instance()->TimeBombOver;
    // The handle moves from the source to this copy, so the explosion is still tied to the bomb on
    // the board.
    if (over == item) over = this;
}

void TimeBombItem::Brust(Action Complete) {
    StopTick();
    // The effect gets an index one below the colour's number: colour 1 passes 0.
    m_EffectMgr->TimeBombEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    SoundManager::Instance()->PlayEffect("timebomb_destroy");
    Complete();
}

void TimeBombItem::MissionApply() {
    if (m_MissionApplied) return;
    Item::MissionApply();
    MissionManager::Instance()->MissionApply(GetNode(), MissionType::OrderS, MissionKind::TimeBomb);
}

void TimeBombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (m_TextColor) m_Text->SetColor(ItemManager::Instance()->GetColor(color));
}

Item* TimeBombItem::CreateShadow() {
    auto* shadow = static_cast<TimeBombItem*>(Item::CreateShadow());
    if (!shadow) return nullptr;
    shadow->m_Text->GetNode().SetActive(false);
    shadow->m_Light->Clear();
    return shadow;
}

void TimeBombItem::SwitchingApply() {
    TimeBombCnt(SaturatingAdd(m_Value, -1));
}

void TimeBombItem::TimeBombCnt(int value) {
    // Reads and clears the flag in one go, so silence covers a single change.
    const bool isSilent = std::exchange(m_Firstset, false);
    m_Value = value;
    m_Text->SetText(std::to_string(value));

    // Counting down from 6: 5 and 4 tick, 3 ticks and then starts the throb, and 2 onwards leave
    // the running throb alone. A rise above 3 stops the throb and restores its scale.
    if (value > TimeBombAlarmValue2) {
        if (value <= TimeBombAlarmValue1 && !isSilent) Tick();
        m_TweenScale->SetEnabled(false);
        m_TweenScale->GetNode().SetLocalScale(1);
    } else if (isSilent) {
        // A silent bomb at 3 or less throbs straight away, with no tick to wait for.
        m_TweenScale->SetEnabled(true);
    } else if (!m_TweenScale->IsEnabled()) {
        Tick();
        m_Seq.OnComplete([this] { m_TweenScale->SetEnabled(true); });
    }
}

void TimeBombItem::Tick() {
    StopTick();
    Node& node = GetNode();
    m_Seq = tween::Sequence(node).Append(tween::Scale(node, 1.5f, 0.3f)).Append(tween::Scale(node, 1, 0.3f));
    SoundManager::Instance()->PlayEffect("timebomb_ticking");
}

void TimeBombItem::StopTick() {
    if (!m_Seq.IsActive()) return;
    m_Seq.Kill();
    // A sequence killed midway leaves the node at a size such as 1.3, so the scale is put back by
    // hand.
    GetNode().SetLocalScale(1);
}

/*
 * Supplies the steps that abilities share: bursting cells in lists or ring by ring, shaking the
 * board, and starting smoke, blinks and bolts. Bursts act on the cells themselves, while a shake
 * only moves pictures. `OnStart` fetches the managers behind matching, shaking and effects, so it
 * has to run before those steps.
 */
#include "abilities/AbilityManager.h"

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"

namespace {

constexpr int kShakeFrames = 6;
constexpr float kLeastShake = 0.02f;

float DrawShake(float power) {
    // The sign is drawn apart from the size, so an offset never comes near zero: a power of 0.05
    // gives 0.02 to 0.05 either way.
    const bool isNegative = LooksRandom().CoinFlip();
    const float size = LooksRandom().Range(kLeastShake, power);
    return isNegative ? -size : size;
}

void OffsetPictures(const std::vector<Board*>& cells, float x, float y) {
    for (const Board* cell : cells) {
        if (cell->m_item) cell->m_item->m_SpriteRender->GetNode().SetLocalPosition(x, y);
    }
}

}  // namespace

void AbilityManager::OnStart() {
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectManager::Instance();
}

ColorType AbilityManager::PieceColor(const Board& cell) {
    return cell.m_item ? cell.m_item->m_Color : ColorType::None;
}

void AbilityManager::ResumeMatching() {
    if (m_MatchMgr->m_StepType != StepType::Matching) m_MatchMgr->SetStep(StepType::Matching);
}

void AbilityManager::BurstCell(Board& cell) {
    cell.Brust(true, 0, true, false);
}

void AbilityManager::BurstCells(const std::vector<Board*>& cells, const Board& source) {
    for (Board* cell : cells) {
        BurstCell(*cell);
        // Read again after each burst, so a change to the source's jam during the loop counts for
        // the cells still to come.
        if (source.IsJamBoard) cell->JamPanelCreate(0);
    }
}

Routine AbilityManager::BurstRings(Board* centre, int range) {
    for (int ring = 1; ring <= range; ++ring) {
        BurstCells(centre->GetBoardAround(ring, true), *centre);
        // The wait follows the last ring too, so a range of 3 takes about 0.3 seconds.
        co_await Seconds(RoundBrustDelay);
    }
}

void AbilityManager::Shake(float power) {
    StartRoutine(Co_Shake(power));
}

Routine AbilityManager::Co_Shake(float power) {
    for (int cnt = 0; cnt < kShakeFrames; ++cnt) {
        const float x = DrawShake(power);
        const float y = DrawShake(power);
        OffsetPictures(m_MatchMgr->m_ListBoard, x, y);
        co_await NextFrame();
    }
    // Offsets are set, not added up, so zero ends the shake without a remembered start.
    OffsetPictures(m_MatchMgr->m_ListBoard, 0, 0);
}

void AbilityManager::Boom(float power) {
    Shake(power);
    SoundManager::Instance()->PlayEffect("bomb");
}

void AbilityManager::Impact(const Board& cell) {
    m_EffectMgr->SmokeEffect(cell.GetBoardPos());
    Boom(0.05f);
}

void AbilityManager::Blink(const Item* item, float seconds) {
    if (item) m_EffectMgr->SignEffect(item->m_SpriteRender, seconds, 1);
}

void AbilityManager::Bolt(Node& start, Node& end, float seconds, Action onLanded) {
    m_EffectMgr->GetRainbowConvertEffect()->SetInfo(start, end, seconds, kBoltRange,
                                                    RainbowConvertEffect::Play_WorldModule, std::move(onLanded));
}

void AbilityManager::MoveForward(Item& item, float distance) {
    Node& node = item.GetNode();
    // Counts from the present depth, so repeated calls add up: two with 1 take 0 to -2.
    node.SetLocalDepth(node.LocalPosition().z - distance);
}

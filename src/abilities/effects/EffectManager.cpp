/*
 * Takes pooled copies of effect templates, puts them under the game field and starts them with a
 * place, an index or colours. Every request goes through `Take`, which needs the match manager
 * that `OnStart` looks up, so no effect can be taken before that has run. The getters return a
 * copy unstarted and leave the rest to the caller.
 */
#include "abilities/effects/EffectManager.h"

#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "frame/ObjectPool.h"
#include "match/MatchManager.h"

void EffectManager::OnStart() {
    constexpr int kDefaultEffectsInStock = 50;
    matchMgr = MatchManager::Instance();
    // Only this template is stocked here in advance, with 50 copies.
    ObjectPool::Instance()->CreatePool(PF_DefaultEffect, kDefaultEffectsInStock);
}

template <class T>
T* EffectManager::Take(const Template* effect) {
    return ObjectPool::Instance()->GetObject<T>(effect, *matchMgr->m_gameField);
}

void EffectManager::Play(const Template* effect, Vec3 pos, int index, float z) {
    Take<ParticleManager>(effect)->Play(pos, index, z);
}

ItemEffect* EffectManager::GetDefaultEffect() {
    return Take<ItemEffect>(PF_DefaultEffect);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
    return Take<TwinLineEffect>(PF_TwinLineEffect);
}

RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
    return Take<RainbowConvertEffect>(PF_RainbowConvertEffect);
}

GhostEffect* EffectManager::GetGhostEffect() {
    return Take<GhostEffect>(PF_GhostEffect);
}

void EffectManager::LollyCageEffect(Vec3 pos, int index) {
    // Calls `PlayOne`, where the other effects with an index go through `Play`.
    Take<ParticleManager>(PF_LollyCageEffect)->PlayOne(pos, index, kInFront);
}

void EffectManager::BombEffect(Vec3 pos, Color color, float size) {
    Take<ParticleManager>(PF_BombEffect)->Play(pos, color, size, kInFront);
}

void EffectManager::BombBigEffect(Vec3 pos, const std::vector<Color>& colors) {
    Take<ParticleManager>(PF_BombBigEffect)->Play(pos, colors, kInFront);
}

void EffectManager::SignEffect(SpriteRenderer* spr, float time, float size) {
    // The `::` is needed: inside this class the plain name means the method, which hides the
    // component's type.
    Take<::SignEffect>(PF_SignEffect)->Play(*spr, time, size);
}

void EffectManager::SignEffect(Item* item, float time, float size) {
    Take<::SignEffect>(PF_SignEffect)->Play(*item, time, size);
}

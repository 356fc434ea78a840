/*
 * Flies pairs of sprites apart from a centre with trails behind them. Fire resets, dresses and
 * shows the chosen beams, then builds one sequence of moves and trail fades, whose completion
 * hides all beams and sets the restore time. Fire relies on HideAll having run before, as it
 * touches only the beams it is given.
 */
#include "abilities/effects/TwinLineEffect.h"

#include "abilities/effects/ColorSprites.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "match/pieces/ItemManager.h"

namespace {

constexpr float kDepth = -1.5f;
constexpr float kSecondsBeforeReturn = 0.5f;

}  // namespace

void TwinLineEffect::Fire(std::span<const LineObject> beams, Vec3 pos, ColorType color, float size) {
    GetNode().SetPosition({pos.x, pos.y, kDepth});
    // Settled once, so that the heads and trails of both diagonals share the colour picked for
    // None.
    color = AnyColorForNone(color);

    const Tween flight = tween::Sequence(GetNode());
    for (const LineObject& beam : beams) {
        IniPosition(beam);
        SetSprite(beam, color);
        SetColor(beam, ItemManager::Instance()->GetColor(color));
        SetSize(beam, size);
        beam.lineObject->SetActive(true);
        ActiveTrail(beam, true);

        flight.Insert(0, tween::LocalMoveY(beam.alpha->GetNode(), move_amount, scale_time).SetEase(Ease::OutSine));
        flight.Insert(0, tween::LocalMoveY(beam.beta->GetNode(), -move_amount, scale_time).SetEase(Ease::OutSine));
        if (scale_out <= 0) continue;
        // The tween outlives this loop; the reference stays valid because the beams are elements
        // of the member lineObjects.
        const auto fade = [&beam](float alpha) { SetColorAlpha(beam, alpha); };
        // With a scale_time of 1 and a scale_out of 0.6 the fade starts at 0.4 and ends with the
        // flight at 1.
        flight.Insert((1 - scale_out) * scale_time,
                      tween::Value(GetNode(), 1.f, 0.f, scale_time * scale_out, fade).SetEase(Ease::OutQuart));
    }
    flight.OnComplete([this] {
        HideAll();
        SetRestoreTime(kSecondsBeforeReturn);
    });
}

// Also whenever the effect is taken, since the end of a stage may have cut its last flight short.
void TwinLineEffect::HideAll() {
    for (const LineObject& beam : lineObjects) {
        beam.lineObject->SetActive(false);
        ActiveTrail(beam, false);
        IniPosition(beam);
    }
}

void TwinLineEffect::IniPosition(const LineObject& obj) {
    obj.lineObject->SetLocalScale(1);
    for (SpriteRenderer* head : obj.Heads()) head->GetNode().SetLocalPosition(Vec3(0));
}

void TwinLineEffect::SetSprite(const LineObject& target, ColorType color) const {
    if (m_ListLineSpr.empty()) return;
    for (SpriteRenderer* head : target.Heads()) head->SetSprite(SpriteOfColor(m_ListLineSpr, color));
}

void TwinLineEffect::SetColor(const LineObject& target, Color color) const {
    for (engine::TrailRenderer* trail : target.Trails()) {
        // An earlier fade may have left alpha at 0, so with fading on the whole colour is set
        // afresh; without it each end keeps its own alpha.
        for (Color* end : {&trail->ribbon.startColor, &trail->ribbon.endColor}) {
            *end = scale_out > 0 ? color : color.WithAlpha(end->a);
        }
    }
}

void TwinLineEffect::SetColorAlpha(const LineObject& target, float alpha) {
    for (engine::TrailRenderer* trail : target.Trails()) trail->ribbon.startColor.a = trail->ribbon.endColor.a = alpha;
}

void TwinLineEffect::SetSize(const LineObject& target, float size) {
    for (SpriteRenderer* head : target.Heads()) head->GetNode().SetLocalScale(size);
}

void TwinLineEffect::ActiveTrail(const LineObject& target, bool enable) {
    for (engine::TrailRenderer* trail : target.Trails()) trail->SetEmitting(enable);
}

// The effects that their callers start: beams, bolts, blinks and the four-part sparkle.

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Sprays.h"

namespace {

using namespace spray;
using engine::GetSprite;
using engine::TrailRenderer;

constexpr Color kElectric = Color::Hex(0x9fe4ff);
constexpr Color kSpectral = Color::Hex(0xb9a8ff);

// Four systems are handed to the effect by pointer. The stars hang below the ring's node and a
// second, smaller flash below the shine's, so these two have no field of their own and are reached
// only through their parents.
void BuildSparkle(Node& node) {
    auto& effect = node.Add<ItemEffect>();
    effect.Powder = &Add(node, Crumbs(16, {}));
    effect.Ring = &Add(node, Ring(150, 0.45f));
    Add(effect.Ring->GetNode(), Stars(6, 62));
    effect.Shine = &Add(node, Sparkles(12, 70));
    Add(effect.Shine->GetNode(), Flash(100, 0.3f));
    effect.Flash = &Add(node, Flash(170, 0.35f));
}

/// A band of light behind `head`, `width` world units across.
TrailRenderer& AddTrail(Node& head, float depth, float width, float seconds) {
    // The band tapers to 35% of its starting width: 0.8 at the head ends as 0.28.
    auto& trail = head.AddChild("Trail").SetLocalDepth(depth).Add<TrailRenderer>();
    trail.ribbon = {.sprite = GetSprite("fx_trail"), .startWidth = width, .endWidth = width * 0.35f};
    trail.seconds = seconds;
    return trail;
}

/// One end of a beam: its head and its coloured trail.
std::pair<SpriteRenderer*, TrailRenderer*> AddHead(Node& beam, float degrees) {
    // Positive depths put both trails behind the head, the narrow core (0.02) in front of the wide
    // one (0.03). The glitter becomes the third child, so `Add` places it at -0.03, in front of
    // the head.
    Node& head = beam.AddChild("Head").SetLocalRotation(degrees);
    TrailRenderer& trail = AddTrail(head, 0.03f, 0.8f, 0.6f);
    TrailRenderer& core = AddTrail(head, 0.02f, 0.34f, 0.36f);
    // Only the wide trail is returned for colouring. The core stays as it is set here: additive,
    // shorter-lived and fading to nothing at its tail.
    core.ribbon.endColor.a = 0;
    core.isAdditive = true;
    Add(head, Glitter(45, 22));
    return {&head.Add<SpriteRenderer>(), &trail};
}

void BuildBeams(Node& node) {
    auto& effect = node.Add<TwinLineEffect>();
    effect.m_ListLineSpr = FramesByColor({"beam_head_{}"});
    Spray muzzle = Flash(150, 0.25f);
    muzzle.playsOnEnable = true;

    // Each beam has two heads, turned 0 and 180 degrees, so four angles cover eight directions.
    // The position in this list is also the index into `lineObjects`, so reordering it changes
    // which line an index stands for.
    constexpr std::array<float, 4> kDegrees{90, 0, 45, -45};
    for (std::size_t i = 0; i < kDegrees.size(); ++i) {
        TwinLineEffect::LineObject& beam = effect.lineObjects[i];
        // Beams start switched off. The muzzle flash plays on enable, so it goes off when its beam
        // is activated, with no pointer kept to it.
        beam.lineObject = &node.AddChild("Beam").SetLocalRotation(kDegrees[i]).SetActive(false);
        std::tie(beam.alpha, beam.alpha_Trail_Color) = AddHead(*beam.lineObject, 0);
        std::tie(beam.beta, beam.beta_Trail_Color) = AddHead(*beam.lineObject, 180);
        Add(*beam.lineObject, muzzle);
    }
}

void BuildLightning(Node& node) {
    auto& effect = node.Add<RainbowConvertEffect>();
    effect.LineRenderer = &node.AddChild("Bolt").Add<engine::LineRenderer>(GetSprite("fx_lightning"), 0.75f);
    effect.LineRow = 4;

    // Turns a one-off burst into a steady loop. The burst is cleared, so the count given to the
    // wrapped spray has no effect; that is why the sparks below pass 0.
    const auto crackling = [](Spray spray, float rate) {
        spray.burst = 0;
        spray.rate = rate;
        spray.loops = true;
        return spray;
    };
    // The ring and the sparks hang below this flash, so the one pointer leads to all three. The
    // ring is not wrapped and stays a single wave.
    effect.WorldModule = &Add(node, crackling(Flash(95, 0.18f, kElectric), 12));
    Add(effect.WorldModule->GetNode(), Ring(110, 0.3f, kElectric));
    Add(effect.WorldModule->GetNode(), crackling(Sparks(0, 55, kElectric), 24));
}

void BuildWisp(Node& node) {
    node.Add<GhostEffect>();
    Add(node, Glitter(45, 26, kSpectral));
    // Timed from the moment the node is shown: the ring starts after 0.5 s and is gone by about
    // 0.85 s. The glitter starts by itself too.
    Spray landing = After(0.5f, Ring(120, 0.35f, kSpectral));
    landing.playsOnEnable = true;
    Add(node, landing);

    // In front of the two sprays, which `Add` has put at -0.01 and -0.02.
    Node& body = node.AddChild("Body").SetLocalDepth(-0.05f);
    body.Add<SpriteRenderer>(GetSprite("fx_ghost_bolt"));
    // The first and last keys are equal, so the 0.4 s loop repeats without a jump.
    body.Add<Animator>().AddState(
        {.name = "Hover",
         .loops = true,
         .tracks = {{.scale = {{0, {1.4f, 1.25f}}, {0.2f, {1.25f, 1.45f}}, {0.4f, {1.4f, 1.25f}}},
                     .rotation = {{0, -8}, {0.2f, 8}, {0.4f, -8}}}}});
}

void BuildBlink(Node& node) {
    node.Add<SignEffect>().m_Sr = &node.Add<SpriteRenderer>();
}

}  // namespace

void AddAbilityTemplates(EffectManager& manager) {
    engine::Scene& scene = manager.GetNode().GetScene();
    manager.PF_DefaultEffect = scene.AddTemplate("DefaultEffect", BuildSparkle);
    manager.PF_TwinLineEffect = scene.AddTemplate("TwinLineEffect", BuildBeams);
    manager.PF_RainbowConvertEffect = scene.AddTemplate("RainbowConvertEffect", BuildLightning);
    manager.PF_GhostEffect = scene.AddTemplate("GhostEffect", BuildWisp);
    manager.PF_SignEffect = scene.AddTemplate("SignEffect", BuildBlink);
}

/*
 * Builds the announcements that pass over the stage. The combo text and the three sweeping banners
 * are registered as templates, while the stage-clear picture and the skip overlay are built at
 * once as inactive children of the root. Movement is written as animator tracks, whose keys hold a
 * time, a value and an optional easing. A sweeping banner gives itself back to the pool through an
 * event at the end of its state.
 */
#include "abilities/effects/ComboText.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/ObjectPool.h"
#include "frame/widgets/ArchedText.h"
#include "frame/widgets/Motion.h"
#include "frame/widgets/PropertyTweens.h"
#include "scenes/Look.h"
#include "scenes/stage/Hud.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

using look::Hue;

// Wrapping is off so that the wording stays on one line, which the arch can then bend. The curve
// is zero at both ends and 0.25 in the middle, so the middle is displaced most.
ArchedText& AddArchedCaption(Node& parent, int wording, const engine::TextStyle& style, Vec2 at) {
    Text& text = look::Label(parent, "Caption", wording, style, at, {560, 130});
    text.SetWrapping(false);
    auto& arch = text.GetNode().Add<ArchedText>();
    arch.vertexCurve = {{0, 0, 1, 1}, {0.5f, 0.25f}, {1, 0, -1, -1}};
    arch.curveScale = 130;
    return arch;
}

/// Calms the board behind what is written over it.
Node& AddShade(Node& parent) {
    Image& shade = look::Picture(parent, "Shade", "hud_shade");
    shade.SetColor(look::kDim.WithAlpha(0.85f));
    return shade.GetNode();
}

// Each piece gets a speed between half the given one and the whole, so 480 gives 240 to 480. The
// burst is tied to the node being enabled, so under an inactive parent it waits until that is
// shown.
void AddConfetti(Node& parent, int count, float speed) {
    parent.AddChild("Confetti")
        .Add<ParticleSystem>(engine::ParticleSettings{
            .frames = {engine::GetSprite("fx_star"), engine::GetSprite("fx_sparkle"), engine::GetSprite("fx_star")},
            .burst = count,
            .playsOnEnable = true,
            .lifetime = {0.7f, 1.2f},
            .area = {300, 20},
            .speed = {speed / 2, speed},
            .gravity = 260,
            .drag = 2.5f,
            .size = {22, 42},
            .spin = {-240, 240},
            .sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.6f, 1}, {1, 0}},
            .colors = {Color::Hex(0xffe14a), engine::kWhite, Color::Hex(0xff8fc0), Color::Hex(0x8fe3ff)},
        });
}

void BuildComboText(Node& node) {
    // The wordings follow one another in the order of kPraises, from 1100 for the first to 1105
    // for the sixth. An entry put in the middle shifts all after it, and a seventh would run into
    // 1106, the stage-clear caption.
    constexpr int kFirstWording = 1100;
    struct Praise {
        Hue edge;
        std::uint32_t foot;
    };
    constexpr Praise kPraises[] = {{Hue::Green, 0x9cf05a},  {Hue::Blue, 0x62d0ff}, {Hue::Pink, 0xff8fc0},
                                   {Hue::Purple, 0xd29bff}, {Hue::Pink, 0xff9a3c}, {Hue::Purple, 0xffc81e}};

    auto& combo = node.Add<ComboText>();
    Node& shade = AddShade(node).SetLocalPosition(0, 20);
    AddConfetti(node, 16, 480);
    Node& captions = node.AddChild("Captions");
    int wording = kFirstWording;
    for (const Praise& praise : kPraises) {
        engine::TextStyle style = look::kCheer.Sized(88).Colored(engine::kWhite);
        style.outlineColor = look::EdgeOf(praise.edge);
        style.footTint = Color::Hex(praise.foot);
        // All captions lie on the same spot, so only one can be read at a time. Their index in the
        // list is their index in kPraises.
        combo.text_ArchedText.push_back(&AddArchedCaption(captions, wording++, style, {0, 0}));
    }
    // The captions pop up with a slight overshoot by 0.3 s and drift 60 units upwards until 1.3 s.
    // The shade is gone just before that, at 1.25 s.
    node.Add<Animator>().AddState({.tracks = {{.node = &shade, .opacity = {{0, 0}, {0.15f, 1}, {1, 1}, {1.25f, 0}}},
                                              {.node = &captions,
                                               .position = {{0, {0, -30}}, {1.3f, {0, 30}, Ease::OutSine}},
                                               .scale = {{0, 0.2f}, {0.3f, 1, Ease::OutBack}}}}});
}

/// A ribbon that sweeps in from the right, rests, leaves to the left and then goes back to its pool.
const Template* AddSweepingBanner(engine::Scene& scene, std::string name, int wording, Hue hue, std::string_view icon,
                                  float seconds) {
    // Captures by value, since the builder is kept and can run after this function has returned.
    // The icon is only a view, so its characters must outlive the template, as string literals do.
    return scene.AddTemplate(std::move(name), [=](Node& node) {
        constexpr float kSweep = 0.3f;
        Node& banner = node.AddChild("Banner");
        AddShade(banner).SetLocalPosition(0, 44).SetLocalScale({1, 1.4f});
        look::Picture(banner, "Icon", icon, {0, 104}, Vec2(112));
        look::Ribbon(banner, "Ribbon", wording, hue, {0, 0}, 460).GetNode().Parent()->SetLocalScale(1.3f);
        // With 1.5 seconds the banner is in place at 0.3, rests until 1.2 and is out at 1.5. A
        // duration below 0.6 would put the key that ends the rest before the one that begins it.
        // The event may hold the node by reference because the animator sits on that same node.
        node.Add<Animator>().AddState({
            .tracks = {{.node = &banner,
                        .position = {{0, {620, 0}},
                                     {kSweep, {0, 0}, Ease::OutBack},
                                     {seconds - kSweep, {0, 0}},
                                     {seconds, {-620, 0}, Ease::InBack}},
                        .opacity = {{0, 0}, {0.1f, 1}, {seconds - 0.08f, 1}, {seconds, 0}}}},
            .events = {{seconds, [&node] { ObjectPool::Instance()->Restore(node); }}},
        });
    });
}

Node& AddStageClear(Node& root) {
    constexpr float kSeconds = 1.8f;
    Node& node = root.AddChild("StageClear").Stretch().SetActive(false);
    look::Dim(node, look::kDim.WithAlpha(0.72f));

    Image& rays = look::Picture(node, "Rays", "rays", {0, 50}, Vec2(760));
    rays.SetColor(Color::Hex(0xffe98a, 0.8f));
    // The spin has a component of its own and the animator drives only the scale of this node, so
    // the two do not write the same value.
    rays.GetNode().Add<Rotate>(-30.f);
    AddConfetti(node, 44, 1000);
    Node& star = look::Picture(node, "Star", "star_on", {0, 130}, Vec2(210)).GetNode();
    Node& caption = AddArchedCaption(node, 1106, look::kCheer.Sized(84), {0, -50}).GetNode();

    // The picture is fully visible from 0.15 s to 1.8 - 0.25 = 1.55 s and gone at 1.8 s. The star
    // comes in a little after the rest, from 0.12 s, and turns upright while it grows.
    node.Add<Animator>().AddState({.tracks = {
                                       {.opacity = {{0, 0}, {0.15f, 1}, {kSeconds - 0.25f, 1}, {kSeconds, 0}}},
                                       {.node = &rays.GetNode(), .scale = {{0, 0.3f}, {0.4f, 1, Ease::OutQuad}}},
                                       {.node = &caption, .scale = {{0, 0.2f}, {0.35f, 1, Ease::OutBack}}},
                                       {.node = &star,
                                        .scale = {{0.12f, 0}, {0.55f, 1, Ease::OutBack}},
                                        .rotation = {{0.12f, 140}, {0.55f, 0, Ease::OutBack}}},
                                   }});
    return node;
}

Node& AddSkipOverlay(Node& root) {
    Node& node = root.AddChild("MatchPause").Stretch().SetActive(false);
    // Sits on the stretched node and not on the plate, so that a press counts outside the plate
    // too.
    node.Add<engine::HitArea>();
    // Over the buttons, which have no more use in this stage.
    Node& plate =
        look::Picture(node, "Plate", "tile_purple", {0, 0}, {hud::kColumnWidth - 4, hud::kButtonBarHeight + 2})
            .GetNode();
    // The plate is 134 high and its middle is 67 above the edge, so it reaches from 0 to 134 and
    // covers the bar of 132.
    plate.Anchor(anchor::kBottom, {0, hud::kButtonBarHeight / 2 + 1});
    // Two arrows side by side make a fast-forward sign. The label ends at -20 + 210 = 190, clear
    // of them.
    for (const float x : {228.f, 254.f}) look::Picture(plate, "Arrow", "icon_right", {x, 4});
    Node& label = look::Label(plate, "Label", 1108, look::Outlined(Hue::Purple, 42), {-20, 4}, {420, 60}).GetNode();
    auto& pulse = label.Add<TweenScale>();
    pulse.m_to = Vec2(1.07f);
    return node;
}

}  // namespace

// The root must already belong to a scene, because the templates are registered there.
void hud::AddBanners(UI_ThreeMatch& display, Node& root) {
    engine::Scene& scene = root.GetScene();
    display.PF_ComboText = scene.AddTemplate("ComboText", BuildComboText);
    display.PF_ShufflingText = AddSweepingBanner(scene, "ShufflingText", 1109, Hue::Blue, "hud_shuffle", 1.5f);
    display.PF_BonusTime = AddSweepingBanner(scene, "BonusTime", 1107, Hue::Purple, "Mission_R", 1.4f);
    display.PF_MoveWarning = AddSweepingBanner(scene, "MoveWarning", 1110, Hue::Pink, "hud_warning", 1.6f);
    display.m_StageClear = &AddStageClear(root);
    display.m_MatchPause = &AddSkipOverlay(root);
}

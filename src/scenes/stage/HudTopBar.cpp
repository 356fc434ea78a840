/*
 * Builds the bar at the top of the stage: the tile with the moves on the left, and beside it a
 * panel with level, score, goals and the score bar. Each helper creates its nodes and stores
 * pointers to the changing ones in the display. Texts that depend on the stage start empty, and
 * the goals, lit stars and warnings start switched off.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Row.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/MissionManager.h"
#include "scenes/Look.h"
#include "scenes/stage/Hud.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

using look::Hue;

// Shared by the tile and the badge for extra moves, so that they shift together.
constexpr Vec2 kMovesPlace{-243, -4};

void AddMoves(UI_ThreeMatch& display, Node& bar) {
    Node& tile = look::Picture(bar, "Moves", "tile_pink", kMovesPlace, {146, 160}).GetNode();
    look::Label(tile, "Caption", 1010, look::Outlined(Hue::Pink, 25), {0, 45}, {108, 32});

    // The warning moves the holder, which leaves the label's own scale to the punch.
    Node& holder = tile.AddChild("Warning").SetLocalPosition(0, -12);
    display.m_moveCountText = &look::Label(holder, "Count", "", look::Outlined(Hue::Pink, 70), {0, 0}, {116, 90});
    display.m_movesColor = engine::kWhite;
    display.m_movesWarningColor = Color::Hex(0xffe94a);

    // Pulse and wobble sit on the same holder but drive its scale and its rotation, so they can
    // run at once. Both stay disabled until they are switched on through the display's pointers.
    auto& pulse = *(display.m_movesScale = &holder.Add<TweenScale>());
    pulse.m_to = Vec2(1.2f);
    pulse.m_duration = 0.4f;
    pulse.SetEnabled(false);

    auto& wobble = *(display.m_movesRotate = &holder.Add<TweenRotate>());
    wobble.m_to = 7;
    wobble.m_duration = 0.8f;
    // One round swings to one side at a quarter of the time and to the other at three quarters. It
    // starts and ends at zero with the same slope, so repeats join smoothly.
    wobble.m_animationCurve = {{0, 0, 6, 6}, {0.25f, 1}, {0.75f, -1}, {1, 0, 6, 6}};
    wobble.SetEnabled(false);
}

void AddMovesBadge(UI_ThreeMatch& display, Node& bar) {
    // Seen at three times this size.
    Node& badge = bar.AddChild("MovePlus").SetLocalPosition(kMovesPlace.x + 40, -78).SetActive(false);
    look::Picture(badge, "Glow", "halo", {0, 0}, Vec2(70)).SetColor(Color::Hex(0xfff7b0));
    // The label's size of 42 shrinks with the disc to about 16, which at three times the size is
    // about 48.
    Node& disc = look::Picture(badge, "Disc", "button_round_green").GetNode().SetLocalScale(0.38f);
    display.m_movePlusText = &look::Label(disc, "Label", "", look::Outlined(Hue::Green, 42), {0, 4}, {66, 56});
    display.m_movePlusAni = &badge;
}

void AddLevelAndScore(UI_ThreeMatch& display, Node& panel) {
    constexpr float kPlateY = 66;
    constexpr auto kStyle = look::Outlined(Hue::Blue, 25);

    Node& level = look::Picture(panel, "Level", "plate_blue", {-102, kPlateY}, {188, 52}).GetNode();
    // Aligned to the right, the caption ends at -30 + 46 = 16. The number starts at 49 - 28 = 21
    // and grows to the right, so the gap stays the same for any number of digits.
    look::Label(level, "Caption", 1009, kStyle, {-30, 2}, {92, 32}).SetAlignment(anchor::kRight);
    display.m_stageText = &look::Label(level, "Number", "", kStyle, {49, 2}, {56, 32});
    display.m_stageText->SetAlignment(anchor::kLeft);

    display.m_scoreText = &look::Plate(panel, "Score", "0", Hue::Gold, {102, kPlateY}, 188);
}

GoalItem& AddGoalSlot(Node& row) {
    Node& slot = row.AddChild("Goal").SetActive(false);
    auto& goal = slot.Add<GoalItem>();
    // The slot's own position is where icons land, so the icon stands on it and the number beside it.
    goal.m_sprite = &look::Picture(slot, "Icon", "item_01", {0, 0}, Vec2(56));
    // Starts at 57 - 26 = 31, just beyond the icon's edge at 28.
    goal.m_count = &look::Label(slot, "Count", "", look::kNumber.Sized(33), {57, -1}, {52, 44});
    goal.m_count->SetAlignment(anchor::kLeft);
    // Spans 24 to 72 and so lies over the number, whose place it takes.
    goal.m_check = &look::Picture(slot, "Check", "checkbox_tick", {48, 0}, Vec2(48));
    // Not set to play when enabled, so the burst waits until it is started by code.
    goal.m_hitEffect = &slot.AddChild("Hit").Add<ParticleSystem>(engine::ParticleSettings{
        .frames = {engine::GetSprite("fx_star"), engine::GetSprite("fx_sparkle")},
        .burst = 8,
        .lifetime = {0.3f, 0.45f},
        .radius = 16,
        .speed = {150, 230},
        .drag = 5,
        .size = {16, 26},
        .spin = {-200, 200},
        .sizeOverLife = {{0.4f, 1}, {1, 0}},
        .colors = {Color::Hex(0xffc21e), Color::Hex(0xff7fb2)},
    });
    return goal;
}

void AddScoreBar(UI_ThreeMatch& display, Node& panel) {
    display.m_scoreBar = &look::ProgressBar(panel, "ScoreBar", Hue::Green, {0, -39}, 424);
    // The pairs hold references to the display's own pointers, so the assignments in the loop
    // reach the display. That the pairs are const does not prevent this.
    const std::pair<Node*&, Node*&> stars[] = {
        {display.m_score1, display.m_star1}, {display.m_score2, display.m_star2}, {display.m_score3, display.m_star3}};
    for (const auto& [marker, star] : stars) {
        marker = &display.m_scoreBar->GetNode().AddChild("Marker").SetSize(Vec2(12));
        look::Picture(*marker, "Unlit", "star_small_off", {0, 1}, Vec2(42));
        // Slightly larger than the unlit star, 44 against 42, so that it hides it when switched
        // on.
        star = &look::Picture(*marker, "Star", "star_small_on", {0, 1}, Vec2(44)).GetNode().SetActive(false);
    }
}

}  // namespace

void hud::AddTopBar(UI_ThreeMatch& display, Node& column) {
    Node& bar = AddTopSlot(column, "TopBar");
    AddMoves(display, bar);

    Node& panel = look::Panel(bar, "Goals", {72, -10}, {488, 148});
    AddLevelAndScore(display, panel);
    AddScoreBar(display, panel);
    // A slot reaches 28 to the left of its position but 83 to the right; moving the row to the
    // left makes up for part of this.
    Node& row = panel.AddChild("Slots").SetLocalPosition(-23, 10).SetSize(448, 0);
    row.Add<engine::Row>(132.f);
    // Appends to the list, so a second call for the same display would add a second set of slots.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) display.m_listGoalItem.push_back(&AddGoalSlot(row));

    // Added last so that it lies over the tile and the panel.
    AddMovesBadge(display, bar);
}

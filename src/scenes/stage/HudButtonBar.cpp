/*
 * Builds the row of buttons at the bottom of the stage and the block that dims the board while a
 * cell is chosen. Pause and boosters report their node to ButtonClick, the video button calls
 * AdClick, and the dim and the crosses of the hints call OnClickItemBlock. A booster has the same
 * index in kBoosters and in the display's arrays of buttons, counts, pluses, covers and hints, so
 * these must stay in step.
 */
#include "frame/widgets/PropertyTweens.h"
#include "scenes/Look.h"
#include "scenes/stage/Hud.h"
#include "screens/stage/UIBlock.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

using look::Hue;

constexpr float kSideButtonX = 256;

// Sets the middle at 132 / 2 + 4 = 70 above the bottom; x counts from the middle of the column.
Node& StandInBar(Node& node, float x) {
    return node.Anchor(anchor::kBottom, {x, hud::kButtonBarHeight / 2 + 4});
}

/// Has the display tell what the button is for by its name.
Node& Bind(Button& button, UI_ThreeMatch& display) {
    Node& node = button.GetNode();
    // Both are captured by reference and must live as long as the button. Names such as "Pause"
    // and "C_Item1" are what ButtonClick has to go by, so they cannot be changed here alone.
    button.onClick = [&display, &node] { display.ButtonClick(node); };
    return node;
}

void AddBooster(UI_ThreeMatch& display, Node& column, int index) {
    constexpr Vec2 kCorner{40, -36};
    constexpr Vec2 kSize(118);
    const std::string_view picture = hud::kBoosters[index].sprite;

    const std::string name = "C_Item" + std::to_string(index + 1);
    Node& button = Bind(look::PictureButton(column, name, "button_round_cream", {0, 0}, kSize), display);
    // Indices 0, 1 and 2 give -128, 0 and 128, which keeps an even step of 128 to the side buttons
    // at -256 and 256.
    display.m_cashItem[index] = &StandInBar(button, 128.f * static_cast<float>(index - 1));
    look::Picture(button, "Icon", picture, {0, 4}, Vec2(88));
    display.m_cashItemLabels[index] = &look::Badge(button, "Count", "", Hue::Pink, kCorner);

    // Shares its corner with the count, so the two are to be shown in turn.
    Node& plus = look::Picture(button, "Plus", "badge_green", kCorner).GetNode();
    look::Picture(plus, "Icon", "icon_plus", {0, 1}, Vec2(26));
    display.m_cashItemPlus[index] = &plus;

    // As large as the button and added after its icon, count and plus, so that it hides them all.
    Image& cover = look::Picture(button, "Cover", "button_round_cream", {0, 0}, kSize);
    cover.SetColor(Color::Hex(0xcdc0dc));
    look::Picture(cover.GetNode(), "Icon", picture, {0, 4}, Vec2(88)).SetColor(Color::Hex(0x50386a, 0.25f));
    look::Picture(cover.GetNode(), "Padlock", "padlock", {0, 3}, Vec2(56));
    // A button of its own, which keeps presses from the one below.
    cover.GetNode().Add<Button>().SetInteractable(false);
    display.m_cashItemCovers[index] = &cover.GetNode();
}

void AddVideoButton(UI_ThreeMatch& display, Node& column) {
    Node& button = look::Picture(column, "AdGift", "button_round_purple", {0, 0}, Vec2(96)).GetNode();
    StandInBar(button, kSideButtonX).SetActive(false);
    // Without the usual feel, which would fight the pulse for its scale.
    display.m_adBtn = &button.Add<Button>([&display] { display.AdClick(); });
    look::Picture(button, "Icon", "gift", {0, 5}, Vec2(66));
    Node& badge = look::Picture(button, "Video", "badge_blue", {28, -30}).GetNode();
    look::Picture(badge, "Icon", "icon_video", {0, 1}, Vec2(27));

    auto& pulse = button.Add<TweenScale>();
    pulse.m_to = Vec2(1.08f);
    pulse.m_duration = 0.6f;
}

/// Covers the top bar with what the thing in hand will do.
Node& AddHint(UI_ThreeMatch& display, Node& block, const hud::BoosterLook& thing) {
    Node& hint = hud::AddTopSlot(block, "Hint");
    // Four units higher than the top bar, so that no edge of the bar shows.
    Node& panel = look::Panel(hint, "Panel", {0, 0}, {636, hud::kTopBarHeight + 4});
    look::Picture(look::Well(panel, "Well", {-232, 3}, Vec2(124)), "Icon", thing.sprite, {0, 0}, Vec2(104));
    // Name and description have the same middle and width, so both start at 32 - 186 = -154.
    look::Label(panel, "Name", thing.name, look::kHeading, {32, 42}, {372, 46}).SetAlignment(anchor::kLeft);
    look::Label(panel, "Description", thing.description, look::kBody.Sized(25).Colored(look::kSoftInk), {32, -21},
                {372, 76})
        .SetAlignment(anchor::kTopLeft);
    look::CloseButton(panel, {262, 3}, [&display] { display.OnClickItemBlock(); }).GetNode().SetName("Cancel");
    return hint;
}

void AddBlock(UI_ThreeMatch& display, Node& column) {
    // So large that a half still reaches past the edges of the screen when it is moved.
    constexpr Vec2 kBeyondAnyScreen{12000, 6000};

    Node& block = column.AddChild("Block").Stretch().SetActive(false);
    const auto addHalf = [&](std::string name) {
        Image& half = block.AddChild(std::move(name)).SetSize(kBeyondAnyScreen).Add<Image>(engine::GetSprite("white"));
        half.SetColor(look::kDim);
        half.GetNode().Add<Button>([&display] { display.OnClickItemBlock(); });
        return &half;
    };
    auto& halves = block.Add<UIBlock>();
    halves.Top_spr = addHalf("BlockTop");
    halves.Bottom_spr = addHalf("BlockBottom");

    // The hints come after the halves, so they lie above the dim and their crosses get the
    // presses. kBoosterCount must not exceed the three entries of kBoosters.
    for (int i = 0; i < UI_ThreeMatch::kBoosterCount; ++i) {
        display.m_cashItemHints[i] = &AddHint(display, block, hud::kBoosters[i]);
    }
    // The temporary look may end with this call, since AddHint only reads it and its button
    // captures nothing but the display.
    display.m_jellyMonText = &AddHint(display, block, {"jellymon_purple", 1114, 1115});
    display.m_Block = &block;
}

}  // namespace

void hud::AddButtonBar(UI_ThreeMatch& display, Node& column) {
    StandInBar(Bind(look::IconButton(column, "Pause", "icon_pause", Hue::Blue, {0, 0}, 88), display), -kSideButtonX);
    AddVideoButton(display, column);
    for (int i = 0; i < UI_ThreeMatch::kBoosterCount; ++i) AddBooster(display, column, i);
    // Added last so that the dim covers the buttons.
    AddBlock(display, column);
}

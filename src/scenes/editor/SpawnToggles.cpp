/*
 * Builds the panel that sets where each kind of piece may enter: a grid of check boxes with a row
 * per kind, a column per line of the board and an "all" box at the end. The row's index ties
 * sprite, node names and click handler together, so it must mean the same in `kRows` and in
 * `EditorManager::kToggleNames`. The "all" boxes call the editor when clicked; the line boxes get
 * no handler here.
 */
#include <fmt/core.h>

#include "editor/EditorManager.h"
#include "scenes/editor/EditorParts.h"

namespace editor_parts {
namespace {

using engine::Toggle;

constexpr float kWidth = 400;
constexpr float kBoxPitch = 30;
constexpr float kRowPitch = 50;
constexpr float kFirstBoxX = -116;
constexpr float kAllBoxX = 162;

/// By `EditorManager::TOGGLE_TYPE`.
constexpr struct {
    const char* label;
    const char* sprite;
} kRows[] = {
    {"Any piece at all", "piece_random"}, {"Food", "Food_01"},
    {"Spirals", "item_spiral"},           {"Donuts", "item_donut"},
    {"Time bombs", "time_bomb_red"},      {"Mystery pieces", "mystery_blue"},
    {"Chameleons", "chameleon_green"},    {"Keys", "key_yellow"},
};

Toggle& AddCheckBox(Node& parent, std::string name, Vec2 at) {
    Node& box = look::Picture(parent, std::move(name), "checkbox", at, Vec2(kBoxPitch)).GetNode();
    return box.Add<Toggle>(&look::Picture(box, "Tick", "checkbox_tick", {1, 1}, Vec2(kBoxPitch - 2)).GetNode());
}

void AddAxisSwitch(Node& area, float y) {
    Node& node = look::Picture(area, "ToggleSwitch", "button_small_blue", {kAllBoxX - 34, y}, {150, 64}).GetNode();
    // Starts on, which goes with the caption "X" below; change the two together.
    node.SetLocalScale(0.7f).Add<Toggle>().SetOn(true);
    const look::TextStyle style = look::Outlined(look::Hue::Blue, 30);
    look::Label(node, "Caption", "Axis", style, {-17, 4}, {80, 44});
    look::Label(node, "XroY", "X", style.Colored(Color::Hex(0xffe36b)), {36, 4}, Vec2(44));
}

}  // namespace

void AddSpawnToggles(EditorManager& editor, Node& parent, float x, float height) {
    constexpr float kLeft = 24 - kWidth / 2;

    Node& area = look::Panel(parent, "CheckGroups", {x, kTop - height / 2}, {kWidth, height});
    float y = height / 2 - 35;
    LeftLabel(area, "Heading", "Where pieces enter", kHeading, {kLeft, y}, {280, 32});
    LeftLabel(area, "Hint", "X: by column. Y: by row, which counts only when the stage has arrows.", kSmall,
              {kLeft, y - 41}, {340, 44});
    AddAxisSwitch(area, y - 2);

    y -= 80;
    const auto boxX = [](int line) { return kFirstBoxX + kBoxPitch * static_cast<float>(line); };
    for (int line = 0; line < MatchDefine::MaxX; ++line) {
        look::Label(area, "Line", std::to_string(line), kBody, {boxX(line), y}, Vec2(kBoxPitch));
    }
    look::Label(area, "All", "all", kBody, {kAllBoxX, y}, {40, kBoxPitch});

    Node& allToggles = area.AddChild("AllCheckGroups");
    for (int group = 0; group < std::ssize(kRows); ++group) {
        const EditorManager::ToggleNames& names = EditorManager::kToggleNames[group];
        // In a panel 562 high the eight rows run from 116 down to -234. The lower edge is at -281,
        // so a ninth row would not fit.
        y -= kRowPitch;
        look::Picture(area, "Icon", kRows[group].sprite, {kLeft + 18, y + 8}, Vec2(40));
        LeftLabel(area, "Kind", kRows[group].label, kSmall, {kFirstBoxX - 12, y + 24}, {200, 22});
        // Gets no position of its own, so `boxX` and `y` hold inside it as they do in the panel.
        Node& lines = area.AddChild(names.group);
        for (int line = 0; line < MatchDefine::MaxX; ++line) {
            AddCheckBox(lines, fmt::format("{}{}", names.all, line), {boxX(line), y});
        }
        // `group` is captured by value, as the loop variable is gone by the time the box is
        // clicked.
        AddCheckBox(allToggles, names.all, {kAllBoxX, y}).onClick = [&editor, group] {
            editor.clickAllCheckToggle(group);
        };
    }
}

}  // namespace editor_parts

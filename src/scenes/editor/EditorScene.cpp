/*
 * Lays out the level editor: a tool bar above four columns, which hold the palette, the board with
 * the status below it, the spawn toggles with the notes below them, and the counts.
 * `BuildEditorScene` creates the `EditorManager` first, and the other functions then build their
 * panels under its node. Some of them store labels in its fields, and the tool buttons call its
 * methods. Positions of the panels are measured from the middle of the canvas.
 */
#include <fmt/core.h>

#include "editor/EditorManager.h"
#include "editor/EditorSession.h"
#include "editor/StandIns.h"
#include "engine/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/stage/Layers.h"

namespace editor_parts {

Text& LeftLabel(Node& parent, std::string name, const std::string& text, const look::TextStyle& style, Vec2 left,
                Vec2 size) {
    // `look::Label` takes the middle, so half the width is added: a left of -176 with a width of
    // 352 gives a middle of 0.
    Text& label = look::Label(parent, std::move(name), text, style, left + Vec2(size.x / 2, 0), size);
    label.SetAlignment(anchor::kLeft);
    return label;
}

Image& Patch(Node& parent, std::string name, Color color, Vec2 at, Vec2 size) {
    Image& image = look::Picture(parent, std::move(name), "editor_patch", at, size);
    image.SetColor(color);
    return image;
}

namespace {

using look::Hue;

// The middles of the four columns.
constexpr float kPaletteX = -657;
// With widths of 450, 758, 400 and 142 the columns span -882 to -432, -427 to 331, 336 to 736 and
// 740 to 882. Widening one means moving the others.
constexpr float kBoardX = -48;
constexpr float kSideX = 536;
constexpr float kCountsX = 811;

// Shared by the spawn toggles and the notes: the toggles reach from 412 down to -150, and the
// notes get the remaining 904 - 562 = 342.
constexpr float kSpawnHeight = 562;
constexpr Color kNight = Color::Hex(0x1f1742);
constexpr Color kPale = Color::Hex(0xb9b0ea);

void AddToolBar(EditorManager& editor, Node& root) {
    struct Tool {
        const char* name;
        const char* label;
        const char* icon;
        Hue hue;
        float width;
        Action action;
    };
    const Tool tools[] = {
        {"NewStage", "Wipe and save", "icon_page", Hue::Pink, 240, [&editor] { editor.NewStage(); }},
        {"RandomStage", "Random", "icon_dice", Hue::Purple, 180, [&editor] { editor.RandomStage(); }},
        {"RotStage", "Turn cells", "icon_replay", Hue::Blue, 200, [&editor] { editor.RotStage(); }},
        {"RotStage_Drop", "Turn arrows", "icon_replay", Hue::Blue, 224, [&editor] { editor.RotStage_Drop(); }},
        {"SaveStage", "Save", "icon_save", Hue::Gold, 190, [&editor] { editor.SaveStage(); }},
        {"PlayGame", "Test play", "icon_play", Hue::Green, 220, [&editor] { editor.PlayGame(); }},
    };
    constexpr float kY = 454;
    constexpr float kGap = 11;

    look::Label(root, "Title", fmt::format("Level editor: stage {}", editor.m_Stage), look::kTitle.Sized(38),
                {kPaletteX, kY + 2}, {440, 60});
    // The widths add up to 1254 and the five gaps to 55, so the row ends at 883, just inside the
    // canvas edge at 890. Another button needs narrower ones.
    float left = -426;
    for (const Tool& tool : tools) {
        look::IconTextButton(root, tool.name, tool.icon, tool.label, tool.hue, {left + tool.width / 2, kY},
                             {tool.width, 64}, tool.action);
        left += tool.width + kGap;
    }
}

void AddBoard(EditorManager& editor, Node& root) {
    constexpr float kSide = 758;
    constexpr float kRuler = 28;
    // 904 - 758 - 6 = 140: what the square board leaves of the column, less a gap of 6.
    constexpr float kStatusHeight = kTop - kBottom - kSide - 6;

    Node& frame = Patch(root, "Board", kNight, {kBoardX, kTop - kSide / 2}, Vec2(kSide)).GetNode();
    // The top left corner of the cells, at (-351, 351) from the board's middle, inside the ruler
    // strip of 28.
    const Vec2 corner = Vec2(-1, 1) * (kSide / 2 - kRuler);
    frame.AddChild("EditorField").SetLocalPosition({corner, 0});
    for (int i = 0; i < MatchDefine::MaxX; ++i) {
        const float along = editor.CellWidth * (static_cast<float>(i) + 0.5f);
        // The same number marks a column above the cells and a row to their left, so the board is
        // taken to be as high as it is wide.
        for (const Vec2 offset : {Vec2(along, kRuler / 2), Vec2(-kRuler / 2, -along)}) {
            look::Label(frame, "Ruler", std::to_string(i), kBody.Colored(kPale), corner + offset, Vec2(kRuler));
        }
    }

    Node& status = look::Panel(root, "StatusPanel", {kBoardX, kBottom + kStatusHeight / 2}, {kSide + 8, kStatusHeight});
    editor.m_status = &LeftLabel(status, "Status", "", kBody, {22 - kSide / 2, 3}, {kSide - 44, kStatusHeight - 36});
    editor.m_statusColor = look::kInk;
    editor.m_troubleColor = look::kAlertInk;
}

void AddNotes(EditorManager& editor, Node& root) {
    constexpr float kHeight = kTop - kBottom - kSpawnHeight;
    constexpr float kLeft = -176;
    constexpr std::pair<const char*, const char*> kControls[] = {
        {"Left drag", "paints; lays a belt in order"}, {"Right drag", "erases that kind"},
        {"Ctrl + right", "leaves no piece at all"},    {"Wheel", "turns a belt's open end"},
        {"Ctrl + wheel", "numbers a warp pair"},       {"Enter", "saves and test-plays"},
    };

    Node& panel = look::Panel(root, "Notes", {kSideX, kBottom + kHeight / 2}, {400, kHeight});
    float y = kHeight / 2 - 33;
    LeftLabel(panel, "Heading", "Mouse and keys", kHeading, {kLeft, y}, {352, 32});
    y -= 6;
    for (const auto& [control, effect] : kControls) {
        y -= 24;
        LeftLabel(panel, "Control", control, kBody.Sized(17), {kLeft, y}, {112, 24});
        LeftLabel(panel, "Effect", effect, kSmall.Sized(17), {kLeft + 116, y}, {240, 24});
    }
    y -= 38;
    LeftLabel(panel, "Heading", "Set in the file", kHeading, {kLeft, y}, {352, 32});
    // The text box is 82 high, so a middle 57 below the heading's puts its top at the heading's
    // lower edge.
    editor.m_rules = &LeftLabel(panel, "Rules", "", kBody.Sized(17), {kLeft, y - 57}, {352, 82});
    editor.m_rules->SetAlignment(anchor::kTopLeft);
}

void AddCounts(Node& root) {
    constexpr Vec2 kSize{142, kTop - kBottom - 6};
    Node& panel = Patch(root, "Counts", kNight, {kCountsX, kTop - kSize.y / 2}, kSize).GetNode();
    look::Label(panel, "Heading", "In use", kHeading.Colored(kPale), {0, kSize.y / 2 - 33}, {kSize.x, 32});
    Text& counts = look::Label(panel, "TextInfo", "", kBody.Colored(engine::kWhite), {0, -24}, kSize - Vec2(10, 72));
    counts.SetAlignment(anchor::kTop);
}

}  // namespace
}  // namespace editor_parts

void BuildEditorScene(engine::Scene& scene) {
    using namespace editor_parts;

    // The cells ask the game's own layers what may share a cell with them.
    AddLayerFactory(scene.World());

    scene.SetCanvasReference(kCanvas);
    look::Backdrop(scene.Canvas(), "backdrop_0").SetColor(Color::Hex(0x6a48a8));
    Node& root = scene.Canvas().AddChild("EditorManager");
    auto& editor = root.Add<EditorManager>();
    // Must be set before `AddToolBar`, which writes the number into the title.
    editor.m_Stage = EditorSession::Get().stageNumber;
    editor.m_cellTemplate = AddCellTemplate(scene);
    editor.m_standIns = &root.AddChild("StandIns").Add<StandIns>();
    editor.m_standIns->m_unknown = engine::GetSprite("icon_help");

    AddToolBar(editor, root);
    AddBoard(editor, root);
    AddSpawnToggles(editor, root, kSideX, kSpawnHeight);
    AddNotes(editor, root);
    AddCounts(root);
    AddPalette(root, kPaletteX);
}

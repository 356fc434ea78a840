/*
 * Builds the help window, whose pages each pair a drawn picture with an explanation. BuildHelp
 * runs through the drawing functions, gives each a well to fill, and collects the pages for the
 * window to turn. AddScrap and CellAt draw small boards from rows of letters, which the pages on
 * matching and on special pieces use. The pictures are made of ordinary nodes and sprites, and
 * only the matching page is animated.
 */
#include "scenes/windows/HelpPages.h"

#include <array>
#include <span>

#include "engine/animation/Animator.h"
#include "scenes/Look.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/map/GameinfoWindow.h"

namespace {

using look::Hue;

// The size of each page's well. DrawSpecials also uses its width to tell full cards from half
// ones.
constexpr Vec2 kPictureSize(490, 450);

/// The plain pieces, by the letters that the pictures below are written in.
std::string PieceOf(char letter) {
    // The order is that of the sprite numbers: 'r' gives item_01 and 'o' gives item_06. A letter
    // outside the string would give item_00.
    constexpr std::string_view kLetters = "rygbpo";
    return "item_0" + std::to_string(kLetters.find(letter) + 1);
}

// The centre of a cell, measured from the middle of the scrap, with rows running downwards. In a
// scrap of 5 by 4 with cells of 84, the cell (2, 1) is at (0, 42) and (2, 2) at (0, -42). There
// must be at least one row, and all must be as long as the first, whose length sets the width.
Vec2 CellAt(int x, int y, std::span<const std::string_view> rows, float cell) {
    return cell * Vec2(x - (rows[0].size() - 1) / 2.f, (rows.size() - 1) / 2.f - y);
}

/// A scrap of board. A dot is no cell; a piece's node is named by its column and row, as "21".
Node& AddScrap(Node& parent, std::span<const std::string_view> rows, Vec2 at, float cell) {
    Node& scrap = parent.AddChild("Scrap").SetLocalPosition(at.x, at.y);
    // Holds all the tiles and is added before any piece, so a piece that moves to another cell
    // still comes after every tile in the tree.
    Node& floor = scrap.AddChild("Floor");
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == '.') continue;
            const Vec2 place = CellAt(x, y, rows, cell);
            look::Picture(floor, "Cell", (x + y) % 2 == 0 ? "floor_even" : "floor_odd", place, Vec2(cell));
            // The two numbers are joined without a separator, so names are unambiguous only while
            // columns and rows stay below ten.
            look::Picture(scrap, std::to_string(x) + std::to_string(y), PieceOf(rows[y][x]), place, Vec2(cell));
        }
    }
    return scrap;
}

void AddSign(Node& parent, const char* icon, Vec2 at, float side) {
    look::Picture(parent, "Sign", icon, at, Vec2(side)).SetColor(Color::Hex(0xf0569a));
}

/// A swap that lines up three hearts, over and over.
void DrawMatching(Node& picture) {
    // Swapping the 'r' at (2, 1) with the 'b' below it turns the third row from "yrbrp" into
    // "yrrrp". The node names in the tracks depend on these rows, so change them together.
    constexpr std::string_view kRows[] = {"gybpg", "borgy", "yrbrp", "pgyob"};
    constexpr float kCell = 84;
    Node& frame = look::Panel(picture, "Frame", {0, -3}, {462, 384});
    Node& scrap = AddScrap(frame, kRows, {0, 3}, kCell);
    const Vec2 from = CellAt(2, 1, kRows, kCell);
    const Vec2 to = CellAt(2, 2, kRows, kCell);
    Node& arrow = look::Picture(scrap, "Arrow", "icon_arrow", (from + to) / 2.f, Vec2(48)).GetNode();
    arrow.SetLocalRotation(-90);

    // Starts after the swap has ended at 1.45: the three hearts swell, vanish by 2.1 and stay gone
    // until 2.7.
    const engine::Keys<engine::Scaling> burst{{1.7f, 1}, {1.9f, 1.25f}, {2.1f, 0}, {2.7f, 0}, {3, 1, Ease::OutBack}};
    // The way back runs from 2.4 to 2.7, while the moved heart has scale 0, so only the blue piece
    // is seen returning. Every track ends on the value it began with, which lets the loop restart
    // without a jump.
    const auto swap = [](Vec2 start, Vec2 end) {
        return engine::Keys<Vec2>{{1.1f, start}, {1.45f, end}, {2.4f, end}, {2.7f, start}};
    };
    scrap.Add<Animator>().AddState(
        {.name = "Swap",
         .loops = true,
         .tracks = {{.node = scrap.Find("21"), .position = swap(from, to), .scale = burst},
                    {.node = scrap.Find("22"), .position = swap(to, from)},
                    {.node = scrap.Find("12"), .scale = burst},
                    {.node = scrap.Find("32"), .scale = burst},
                    {.node = &arrow, .opacity = {{0.9f, 1}, {1.1f, 0}, {2.8f, 0}, {3, 1}}}}});
}

void DrawSpecials(Node& picture) {
    struct Recipe {
        std::vector<std::string_view> shape;
        const char* result;
        Vec2 at;
        float width;
    };
    const Recipe recipes[] = {
        {{"gggg"}, "line_y_green", {0, 170}, 466},
        {{"rrrrr"}, "rainbow", {0, 78}, 466},
        {{"pp", "pp"}, "butterfly_purple", {0, -16}, 466},
        {{"b..", "b..", "bbb"}, "bomb_blue", {-118, -142}, 230},
        {{"ooo", ".o.", ".o."}, "line_c_orange", {118, -142}, 230},
    };
    for (const Recipe& recipe : recipes) {
        // More than half the picture's width, 245, means a card with a row to itself: 466 is wide,
        // while the two cards of 230 share a row.
        const bool isWide = recipe.width > kPictureSize.x / 2;
        // Only shapes of a single row get the larger cells. Five of them take 260 of the card's
        // 466; three rows of the smaller ones take 102 of its 150.
        const float cell = recipe.shape.size() == 1 ? 52 : 34;
        Node& card = look::Card(picture, "Recipe", recipe.at, {recipe.width, isWide ? 94 : 150});
        AddScrap(card, recipe.shape, {isWide ? -75 : -48, 2}, cell);
        AddSign(card, "icon_right", {isWide ? 100 : 20, 2}, isWide ? 44 : 30);
        look::Picture(card, "Result", recipe.result, {isWide ? 172 : 68, 2}, Vec2(isWide ? 72 : 68));
    }
}

void DrawCombinations(Node& picture) {
    constexpr std::array<const char*, 2> kPairs[] = {
        {"line_x_red", "line_y_green"},  {"bomb_blue", "line_x_yellow"}, {"bomb_orange", "bomb_purple"},
        {"butterfly_green", "bomb_red"}, {"rainbow", "line_y_blue"},     {"rainbow", "rainbow"},
    };
    // Two columns and three rows: the remainder of `i` picks the side and the halved index the
    // row. The fourth pair, with `i` at 3, lands at (118, -1).
    for (int i = 0; const auto& [left, right] : kPairs) {
        Node& card = look::Card(picture, "Pair", {i % 2 == 0 ? -118 : 118, 142 - 143 * (i / 2)}, {230, 140});
        look::Picture(card, "Glow", "rays", {0, 2}, Vec2(124)).SetColor(Color::Hex(0xffc94a));
        look::Picture(card, "Left", left, {-60, 2}, Vec2(80));
        look::Picture(card, "Right", right, {60, 2}, Vec2(80));
        AddSign(card, "icon_plus", {0, 2}, 38);
        ++i;
    }
}

void DrawGoals(Node& picture) {
    constexpr const char* kGoals[] = {"item_01",           "panel_wafer_01",    "panel_bread_01", "Food_01",
                                      "panel_ice_cage_01", "panel_icecream_01", "panel_jam",      "Mission_Bear"};
    Node& moves = look::Picture(picture, "Moves", "tile_pink", {0, 130}, {150, 160}).GetNode();
    look::Label(moves, "Caption", 1010, look::Outlined(Hue::Pink, 26), {0, 42}, {116, 34});
    look::Label(moves, "Count", "20", look::Outlined(Hue::Pink, 68), {0, -12}, {120, 84});

    Node& card = look::Card(picture, "Goals", {0, -100}, {466, 230});
    look::Plate(card, "Heading", 1012, Hue::Blue, {0, 112}, 190);
    for (int i = 0; const char* goal : kGoals) {
        // Four to a row, centred by the 1.5: the columns are at -156, -52, 52 and 156. The sixth
        // goal, with `i` at 5, lands at (-52, -52).
        look::Picture(card, "Goal", goal, {104 * (i % 4 - 1.5f), 38 - 90 * (i / 4)}, Vec2(80));
        ++i;
    }
}

// The icon, the name and the use all follow from the index, so the sprite numbers and both runs of
// text ids must stay consecutive and in the same order.
void DrawBoosters(Node& picture) {
    for (int i = 0; i < 3; ++i) {
        Node& card = look::Card(picture, "Booster", {0, 142 - 143 * i}, {466, 140});
        look::Picture(card, "Icon", "tool_0" + std::to_string(i + 1), {-165, 2}, Vec2(104));
        look::Label(card, "Name", 48 + i, look::kHeading.Sized(32), {55, 32}, {310, 42}).SetAlignment(anchor::kLeft);
        look::Label(card, "Use", 1111 + i, look::kCaption, {55, -19}, {310, 58}).SetAlignment(anchor::kTopLeft);
    }
}

// Every page is built up front in the same place, with its explanation left empty. Showing one
// page at a time and filling in its text is left to the window.
void BuildHelp(Node& root, GameinfoWindow& window) {
    const look::WindowFrame frame = look::Window(root, {590, 840}, "", [&window] { window.Close(); });
    window.m_title = &frame.title;
    // The order here is the order of the pages in m_infoPage, so the explanations have to follow
    // it too.
    for (const auto draw : {DrawMatching, DrawSpecials, DrawCombinations, DrawGoals, DrawBoosters}) {
        Node& page = frame.panel.AddChild("Page");
        look::Label(page, "Explanation", "", look::kBody, {0, -186}, {490, 96});
        draw(look::Well(page, "Picture", {0, 102}, kPictureSize));
        window.m_infoPage.push_back(&page);
    }
    window.m_nowPageLabel = &look::Plate(frame.panel, "PageNumber", "", Hue::Blue, {-185, -306}, 110);
    window.m_nexTlabel = &look::CaptionOf(
        look::TextButton(frame.panel, "Next", "", Hue::Green, {70, -310}, {340, 96}, [&window] { window.NextPage(); }));
}

}  // namespace

void AddHelpWindow(engine::Scene& scene) {
    AddWindow<GameinfoWindow>(scene, WindowIds::game_info_window, BuildHelp);
}

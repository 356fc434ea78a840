/*
 * Lays out one tile per stage on a cairo sheet, six to a row. One game driver starts the stages in
 * turn, and each opening board is saved as a screenshot, then copied under its caption. The
 * screenshots go through the output path itself, so the finished sheet must be written last.
 */
#include "stages/ContactSheet.h"

#include <algorithm>
#include <memory>

#include <cairo.h>
#include <fmt/format.h>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "playtest/Driver.h"

namespace stages {
namespace {

constexpr int kColumns = 6;
// Pixels.
constexpr int kTileWidth = 324;
constexpr int kCaptionHeight = 22;
constexpr int kTileHeight = kCaptionHeight + kTileWidth;
// 324 by 576. The screen is as wide as a tile, so screenshots are copied without scaling.
constexpr Vec2 kScreen{kTileWidth, kTileWidth * 16 / 9};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// The pixel row through the middle of the running stage's board.
float MiddleOfBoard() {
    // Averages the first and last rows that are not empty. It reads the running match, so the
    // stage must still be the one in the screenshot.
    const MatchManager& match = *MatchManager::Instance();
    const float top = playtest::Driver::PixelOfCell(0, match.TopEmptyCnt).y;
    const float bottom = playtest::Driver::PixelOfCell(0, MatchDefine::MaxY - 1 - match.BottomEmptyCnt).y;
    // A whole number keeps cairo from blending neighbouring pixel rows when the image is shifted.
    return std::round((top + bottom) / 2);
}

void DrawTile(cairo_t* pen, const std::filesystem::path& screenshot, const std::string& caption) {
    const Surface screen(cairo_image_surface_create_from_png(screenshot.c_str()), cairo_surface_destroy);
    const int boardCentre = kCaptionHeight + kTileWidth / 2;
    // The board's middle lands on row 184, the centre of the square below the caption. With the
    // middle at pixel 288 the image starts at -104, and the rectangle cuts off the rest.
    cairo_set_source_surface(pen, screen.get(), 0, boardCentre - MiddleOfBoard());
    cairo_rectangle(pen, 0, kCaptionHeight, kTileWidth, kTileWidth);
    cairo_fill(pen);

    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_select_font_face(pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 13);
    cairo_move_to(pen, 4, kCaptionHeight - 6);
    cairo_show_text(pen, caption.c_str());
}

}  // namespace

void DrawContactSheet(const StageSet& set, const std::filesystem::path& file) {
    const int count = static_cast<int>(set.size());
    // The row count is rounded up: 13 stages give 18 / 6 = 3 rows.
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::min(count, kColumns) * kTileWidth,
                                                   (count + kColumns - 1) / kColumns * kTileHeight),
                        cairo_surface_destroy);
    playtest::Driver game({.screenSize = kScreen});
    int tile = 0;
    for (const auto& [number, stage] : set) {
        game.StartStage(stage);
        game.Screenshot(file);  // the sheet will take its place

        // A new pen for each tile starts without the shift and clip of the one before.
        const Pen pen(cairo_create(sheet.get()), cairo_destroy);
        const int column = tile % kColumns;
        const int row = tile / kColumns;
        cairo_translate(pen.get(), column * kTileWidth, row * kTileHeight);
        // Stops 2 pixels short, which leaves a gap between tiles and cuts captions that are too
        // long.
        cairo_rectangle(pen.get(), 0, 0, kTileWidth - 2, kTileHeight);
        cairo_clip(pen.get());
        DrawTile(pen.get(), file, fmt::format("{}  ({} moves)  {}", number, stage.limit_Move, GoalsAsText(stage)));
        ++tile;
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace stages

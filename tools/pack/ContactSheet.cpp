/*
 * Draws all sprites of some sheets, with their names, onto one picture. Sprites are rasterised in
 * parallel, then FlowIntoRows fixes every position and the size of the picture, and a single
 * thread paints them in order. The sprites, their files and their layout cells share one index, so
 * the three lists must keep the same order.
 */
#include "pack/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include <pango/pango.h>

#include "pack/Sheet.h"
#include "pack/Work.h"

namespace pack {
namespace {

// All in pixels.
constexpr double kRowWidth = 1600;
constexpr double kGap = 10;
constexpr double kFontSize = 12;
constexpr double kLetterWidth = 7.3;
constexpr double kLabelHeight = 16;

struct Layout {
    struct Cell {
        double x, y, width, height;
    };
    std::vector<Cell> cells;  ///< where each sprite goes; its name goes underneath
    double width = kGap;
    double height = kGap;
};

Layout FlowIntoRows(const std::vector<Sprite>& sprites, double zoom) {
    Layout layout;
    double x = kGap;
    double y = kGap;
    for (const Sprite& sprite : sprites) {
        const double width = std::ceil(sprite.pixelWidth * zoom);
        const double height = std::ceil(sprite.pixelHeight * zoom);
        // A cell is as wide as its sprite or its name, whichever is wider. A sprite 100 pixels
        // wide with a 10-letter name advances by 110, so 14 fit in a row: the next would start at
        // 1550 and end past 1600.
        const double advance = std::max(width, std::ceil(kLetterWidth * sprite.name.size())) + kGap;
        // The first test keeps a sprite wider than a whole row from leaving an empty row; the
        // picture grows wider instead.
        if (x > kGap && x + advance > kRowWidth) {
            x = kGap;
            // The height so far already includes the tallest sprite above, its label and the gap.
            y = layout.height;
        }
        layout.cells.push_back({x, y, width, height});
        x += advance;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + height + kLabelHeight + kGap);
    }
    return layout;
}

/// Returns the grey level that reads best on the colour.
double PaintBackground(cairo_t* pen, const std::string& name) {
    PangoColor colour;
    if (!pango_color_parse(&colour, name.c_str())) throw std::runtime_error('"' + name + "\" is not a colour");
    constexpr double kFull = 0xffff;
    cairo_set_source_rgb(pen, colour.red / kFull, colour.green / kFull, colour.blue / kFull);
    cairo_paint(pen);
    // Green stands in for brightness: yellow has full green and gets black ink (0), while
    // "#808080" has about 0.5 and gets white (1).
    return colour.green / kFull > 0.6 ? 0 : 1;
}

}  // namespace

Picture DrawContactSheet(const std::vector<Path>& sheets, const std::string& background, double zoom,
                         const Cache& cache) {
    std::vector<Sprite> sprites;
    for (const Path& sheet : sheets) {
        // The art folder is two levels above the sheet. Making the path canonical first lets a
        // bare file name work too.
        const SheetReader reader(std::filesystem::canonical(sheet).parent_path().parent_path());
        std::ranges::move(reader.Read(sheet), std::back_inserter(sprites));
    }
    std::vector<Path> files(sprites.size());
    ParallelFor(sprites.size(), [&](std::size_t i) { files[i] = sprites[i].Rasterise(cache); });

    const Layout layout = FlowIntoRows(sprites, zoom);
    Picture picture(static_cast<int>(layout.width), static_cast<int>(layout.height));
    const Pen owner = PenFor(picture);
    cairo_t* pen = owner.get();
    const double ink = PaintBackground(pen, background);
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, kFontSize);
    cairo_set_line_width(pen, 1);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto [x, y, width, height] = layout.cells[i];
        // Drops the previous sprite's shift and zoom. Frame and name are drawn before the new zoom
        // is set, so they keep their size.
        cairo_identity_matrix(pen);
        cairo_translate(pen, x, y);
        // A faint frame shows where a drawing is cut off by its box.
        cairo_set_source_rgba(pen, ink, ink, ink, 0.12);
        cairo_rectangle(pen, -0.5, -0.5, width + 1, height + 1);
        cairo_stroke(pen);
        cairo_set_source_rgb(pen, ink, ink, ink);
        cairo_move_to(pen, 0, height + kFontSize + 1);
        cairo_show_text(pen, sprites[i].name.c_str());
        cairo_scale(pen, zoom, zoom);
        cairo_set_source_surface(pen, Picture::Load(files[i]).Surface(), 0, 0);
        cairo_paint(pen);
    }
    return picture;
}

}  // namespace pack

/*
 * Wraps cairo image surfaces as bitmaps that can be loaded, drawn from SVG, pasted into one
 * another and saved. Each Picture owns its surface, and drawing goes through a short-lived Pen on
 * it. Failures to load, render or save are thrown as runtime errors.
 */
#include "pack/Picture.h"

#include <stdexcept>

#include <librsvg/rsvg.h>

namespace pack {
namespace {

void Check(cairo_status_t status, const Path& file) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

}  // namespace

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::Load(const Path& png) {
    Picture picture(cairo_image_surface_create_from_png(png.c_str()));
    // Cairo reports a file that it cannot read through the status of the surface it returns, not
    // through a null pointer.
    Check(cairo_surface_status(picture.Surface()), png);
    return picture;
}

Picture Picture::Render(std::string_view svg, int width, int height) {
    Picture picture(width, height);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), PenFor(picture).get(), &viewport, &error)) {
        throw std::runtime_error(error->message);
    }
    return picture;
}

void Picture::Paste(const Picture& source, int x, int y, int margin) {
    const Pen pen = PenFor(*this);
    // Replaces the pixels below, alpha included, where the default operator would blend with them.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(pen.get(), source.Surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    // The rectangle is larger than the source, and the pad mode fills the rim: a 10x6 source at
    // (4, 4) with margin 2 covers 14x10 pixels from (2, 2).
    cairo_rectangle(pen.get(), x - margin, y - margin, source.Width() + 2 * margin, source.Height() + 2 * margin);
    cairo_fill(pen.get());
}

void Picture::Save(const Path& png) const {
    Check(cairo_surface_write_to_png(Surface(), png.c_str()), png);
}

Pen PenFor(Picture& picture) {
    return {cairo_create(picture.Surface()), cairo_destroy};
}

}  // namespace pack

#pragma once

#include <memory>
#include <string_view>

#include <cairo.h>

#include "pack/Files.h"

namespace pack {

/// A bitmap with an alpha channel, transparent at first.
class Picture {
public:
    Picture(int width, int height);
    static Picture Load(const Path& png);
    /// Draws an SVG document so that it fills the picture.
    static Picture Render(std::string_view svg, int width, int height);

    int Width() const { return cairo_image_surface_get_width(m_surface.get()); }
    int Height() const { return cairo_image_surface_get_height(m_surface.get()); }
    cairo_surface_t* Surface() const { return m_surface.get(); }

    /// Copies `source` to (x, y) and repeats its outermost pixels `margin` times around it, so that filtering at its
    /// edge never picks up a neighbour.
    void Paste(const Picture& source, int x, int y, int margin);
    /// Writes an ordinary PNG, with straight alpha.
    void Save(const Path& png) const;

private:
    explicit Picture(cairo_surface_t* surface) : m_surface(surface, cairo_surface_destroy) {}

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

/// Draws on a picture for as long as it lives.
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Pen PenFor(Picture& picture);

}  // namespace pack

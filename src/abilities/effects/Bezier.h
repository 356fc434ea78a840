#pragma once

#include "engine/Math.h"

/// A cubic Bézier curve, and the two curves as plain functions of 2D or 3D points. `t` is not clamped.
struct Bezier {
    engine::Vec3 p0{0};  ///< The start.
    engine::Vec3 p1{0};  ///< Its handle, from the start.
    engine::Vec3 p2{0};  ///< The end's handle, from the end.
    engine::Vec3 p3{0};  ///< The end.

    engine::Vec3 GetPointAtTime(float t) const { return Bezier3(p0, p0 + p1, p3 + p2, p3, t); }

    template <class Point>
    static Point Bezier2(Point start, Point control, Point end, float t) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }
    /// From `s` to `e`, with the control points `st` and `et`.
    template <class Point>
    static Point Bezier3(Point s, Point st, Point et, Point e, float t) {
        return (1 - t) * Bezier2(s, st, et, t) + t * Bezier2(st, et, e, t);
    }
};

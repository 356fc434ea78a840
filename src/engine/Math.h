#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// x runs to the right and y upwards. z is depth: a smaller z is nearer the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

/// The value `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vec>
Vec Normalized(const Vec& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec(0);
}

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    /// The rectangle of that size whose pivot (0..1 from the lower left) lies at the origin.
    static Rect Around(Vec2 size, Vec2 pivot = Vec2(0.5f)) { return {-size * pivot, size * (1.f - pivot)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Whether the two share some area; touching is not enough.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A placement in the plane: where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(degrees * kRadiansPerDegree);
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The upright rectangle around the placed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
        const Vec2 center = *this * rect.Center();
        return {center - reach, center + reach};
    }

    /// False when something has been scaled to nothing.
    bool IsInvertible() const { return Determinant() != 0; }
    /// A placement that is not invertible gives one that takes every point to the origin.
    Affine Inverse() const {
        if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / Determinant(), Vec2(-yAxis.x, xAxis.x) / Determinant()};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

private:
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace engine

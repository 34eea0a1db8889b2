// Points, rectangles, colours and the few number rules that the game relies on. y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace velvaro {

using Vec2 = glm::vec2;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Maps one plane to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * kRadiansPerDegree), cos = std::cos(degrees * kRadiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A collapsed map has no inverse; it is answered by one that sends every point to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(*this * rect.Center(), glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y);
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Not clamped: t may lie outside 0 to 1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Drops the fraction and stops at the limits of int.
inline int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

// The size of a container, as the int that the game counts in.
int Count(const auto& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace velvaro

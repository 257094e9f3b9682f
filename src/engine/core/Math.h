#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <optional>
#include <string_view>

namespace ringside {

// The world is left-handed: x right, y up, z away from the viewer. Angles are degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, from its lower left corner to its upper right one.
struct Rect {
    Vector2 min{}, max{};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends from a to b; t may leave 0 to 1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

/// Steps towards the target without passing it.
Vector3 MoveTowards(Vector3 from, Vector3 target, float maxDistance);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of FromEuler, each angle from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward`; none for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(const Quaternion& rotation);

/// Scales, then turns, then moves.
Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);

}  // namespace ringside

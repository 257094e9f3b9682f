/*
 * Reads hex colours and does the arithmetic of rotation and movement on glm types. Angles come in
 * and go out as degrees and are radians only inside the functions. FromEuler and ToEuler are a
 * pair: the matrix elements that ToEuler reads fit only the y, x, z product that FromEuler builds,
 * so the two must change together.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cmath>

namespace ringside {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit over 15 equals the same digit doubled over 255, so "#F80" gives 1, 8/15 and 0,
        // just as "#FF8800" does.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Vector3 MoveTowards(Vector3 from, Vector3 target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // The zero test matters for a negative maxDistance, which fails the first test at distance 0
    // and would then divide 0 by 0.
    return distance <= maxDistance || distance == 0 ? target : from + (target - from) / distance * maxDistance;
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    constexpr float kStraightUp = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    Vector3 angles{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (std::abs(sinPitch) > kStraightUp) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};

    constexpr float kNoise = 1e-4f;
    angles /= kDegToRad;
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but -0.00005 becomes 0 instead of nearly 360.
        angles[axis] = angles[axis] < -kNoise ? angles[axis] + 360 : glm::max(angles[axis], 0.0f);
    }
    return angles;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) return kNoRotation;
    forward = glm::normalize(forward);
    // An `up` along `forward` leaves no sideways axis, so another replaces it: looking straight up
    // has z 0 and takes kForward.
    if (glm::length(glm::cross(up, forward)) < kTiny) up = std::abs(forward.z) < 0.5f ? kForward : kUp;
    return glm::quatLookAtLH(forward, up);
}

Quaternion Inverse(const Quaternion& rotation) {
    // Equals the inverse only for rotations of unit length.
    return glm::conjugate(rotation);
}

Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vector4{turn[0] * scale.x, 0}, Vector4{turn[1] * scale.y, 0}, Vector4{turn[2] * scale.z, 0},
            Vector4{position, 1}};
}

}  // namespace ringside

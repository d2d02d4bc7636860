/*
 * Vector, rotation and matrix helpers on top of glm. Normalized returns exactly zero for a vector
 * without direction, and AngleAxis and LookRotation test for that value to fall back to the
 * identity or another axis.
 */
#include "base/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace tamrel {
namespace {

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding must not turn an angle of zero into a whole turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector3();
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for zero keeps a negative step from dividing by a zero distance.
    return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

int Truncate(double number) {
    // Clamping would let NaN through to the cast, so it becomes 0 first.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Column m[2] is where +z ends up, and this is its horizontal length. It is never negative, so
    // pitch stays within 90 degrees of level; -10 comes out as 350.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward`, the cross product vanishes. World x made perpendicular
    // to z replaces it, unless z itself lies close to x.
    if (x == Vector3()) x = std::abs(z.x) < 0.9f ? Normalized(Vector3(1, 0, 0) - z * z.x) : Normalized({-z.z, 0, z.x});
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, applies the scale before the rotation.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace tamrel

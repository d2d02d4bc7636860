#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace tamrel {

// Space is left-handed: x is right, y is up and z is forward. Angles are in degrees.
// Vectors start as zero, rotations and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// Moves by at most `step`, and never past the target.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step);

/// Cuts towards zero, and stops at the ends of the range where a plain cast would be undefined.
int Truncate(double number);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation that turns +z to `forward`, with +y as near to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

}  // namespace tamrel

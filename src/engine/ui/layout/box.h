#pragma once

#include <initializer_list>
#include <limits>

#include "base/geometry.h"

namespace tamrel {

/// The box around some points. It starts around none, and then overlaps nothing and fits into anything.
struct Box {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    Vector2 min{kFar}, max{-kFar};

    static Box Everywhere() { return {Vector2(-kFar), Vector2(kFar)}; }

    void Add(Vector2 point) { Add(Box{point, point}); }
    void Add(const Box& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect ToRect() const { return Rect::Between(min, glm::max(min, max)); }

    /// The box around this one, which lies at z = 0, after the transform.
    Box Transformed(const Matrix4& matrix) const {
        Box result;
        if (!Empty())
            for (const Vector2& corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)})
                result.Add(TransformPoint(matrix, {corner, 0}));
        return result;
    }

    bool Empty() const { return !(min.x < max.x && min.y < max.y); }

    /// Boxes that only touch do not.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool Holds(const Box& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
    }

    bool operator==(const Box&) const = default;
};

}  // namespace tamrel

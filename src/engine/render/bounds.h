#pragma once

#include "base/geometry.h"

namespace tamrel {

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vector3 Size() const { return extents * 2.0f; }

    /// The smallest box around this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const {
        return {TransformPoint(matrix, center),
                Vector3(abs(matrix[0]) * extents.x + abs(matrix[1]) * extents.y + abs(matrix[2]) * extents.z)};
    }
};

}  // namespace tamrel

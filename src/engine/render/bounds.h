#pragma once

#include "base/geometry.h"

namespace tamrel {

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0F, (max - min) / 2.0F}; }

    Vector3 Size() const { return extents * 2.0F; }

    /// The smallest box around this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const {
        return {TransformPoint(matrix, center),
                Vector3(abs(matrix[0]) * extents.x + abs(matrix[1]) * extents.y + abs(matrix[2]) * extents.z)};
    }
};

}  // namespace tamrel

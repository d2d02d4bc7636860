#pragma once

#include <cstdint>

#include "base/color.h"
#include "base/geometry.h"

namespace tamrel {

struct Vertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
    Vector2 uv2;
    Vector3 normal;

    bool operator==(const Vertex&) const = default;
};

/// A run of a mesh's indices. As it starts, it stands for all of them.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = UINT32_MAX;

    bool operator==(const IndexRange&) const = default;
};

}  // namespace tamrel

#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace tamrel {

/// The lines that the scene view lays over this frame, in world space.
class Gizmos {
public:
    struct Line {
        Vector3 from, to;
        Color32 color;
    };

    Color32 color;
    std::vector<Line> lines;

    void DrawLine(Vector3 from, Vector3 to) { lines.push_back({from, to, color}); }
    void DrawWireBox(Vector3 center, Vector3 size);
};

}  // namespace tamrel

#pragma once

#include "engine/ui/graphics/mesh_builder.h"

namespace tamrel {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// How much of a picture shows, and from where it grows.
struct Fill {
    FillMethod method = FillMethod::Radial360;

    /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the bottom left.
    /// Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int origin = 0;

    bool clockwise = true;
    float amount = 1;

    bool operator==(const Fill&) const = default;
};

/// A picture to be laid over an area.
struct ImageSource {
    Rect uv{0, 0, 1, 1};
    Vector2 size{1, 1};  ///< In layout units.
    Vector4 border;      ///< Left, bottom, right, top, in layout units.
    Color32 color;
};

/// Keeps the corners' size, and stretches the edges and the centre.
void AddSliced(MeshBuilder& mesh, Rect area, const ImageSource& picture, bool withCenter);

/// Keeps the corners' size, and repeats the edges and the centre from the bottom left.
void AddTiled(MeshBuilder& mesh, Rect area, const ImageSource& picture, bool withCenter);

void AddFilled(MeshBuilder& mesh, Rect area, const ImageSource& picture, const Fill& fill);

}  // namespace tamrel

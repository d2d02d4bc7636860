#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/stencil.h"

namespace tamrel {

/// One thing to draw. What it points at must stay as it is until the camera or the overlay has been drawn.
struct Draw {
    const Mesh* mesh = nullptr;
    IndexRange range;
    Matrix4 transform;
    const Material* material = nullptr;

    /// Values that come before the material's.
    const PropertyBlock* properties = nullptr;

    /// The main texture, before any other.
    const Texture* texture = nullptr;

    /// Nothing is drawn outside the screen rectangle around this one, which lies in the mesh's own space at z = 0.
    std::optional<Rect> clip;
    Stencil stencil;
};

}  // namespace tamrel

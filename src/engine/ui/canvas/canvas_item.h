#pragma once

#include <vector>

#include "engine/object/object.h"
#include "engine/render/stencil.h"
#include "engine/ui/layout/box.h"

namespace tamrel {

class Canvas;
class Graphic;
class Material;
class Texture;
class Transform;

/// Items with equal states can share a draw.
struct DrawState {
    Ref<Material> material;
    Ref<Texture> texture;
    Box clip = Box::Everywhere();
    Stencil stencil;

    bool operator==(const DrawState& other) const {
        return texture.GetHandle() == other.texture.GetHandle() && material.GetHandle() == other.material.GetHandle() &&
               clip == other.clip && stencil == other.stencil;
    }
};

/// One layer of one graphic, as its canvas draws it. Boxes are in the space of the root canvas.
struct CanvasItem {
    Ref<Graphic> graphic;
    size_t layer = 0;
    float alpha = 1;  ///< That of the groups around it.
    DrawState state;
    Matrix4 toCanvas;

    /// Holds the mesh, and what the mesh has been since it last moved: a label that keeps changing soon stops growing.
    Box reach;

    int batch = -1;  ///< -1 for an item that is clipped away.
    int place = -1;  ///< Among the members of its batch.

    /// Its graphic has stopped running, and the item is kept, drawing nothing, until it runs again or the canvas is
    /// gathered anew. Its graphic may even have gone.
    bool hidden = false;

    /// A stencil mask's shape, which is drawn before and after what it masks and leaves no colour.
    bool IsMaskShape() const { return !state.stencil.writesColor; }
};

struct CanvasContent {
    std::vector<Ref<Graphic>> graphics;
    std::vector<CanvasItem> items;
};

/// Walks the tree under a canvas in drawing order. Fills in of each item what comes from its ancestors: the alpha, the
/// clip and the stencil.
void GatherContent(Canvas& canvas, CanvasContent& content);

/// From a transform's space to that of one above it. Unlike the way through world space, it comes out exactly the same
/// wherever that one is.
Matrix4 MatrixUpTo(const Transform& from, const Transform& ancestor);

}  // namespace tamrel

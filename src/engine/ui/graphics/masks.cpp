/*
 * Marks the canvas order dirty when a mask is switched or changes its look, and accepts hits only
 * inside the mask's rectangle.
 */
#include "engine/ui/graphics/masks.h"

#include "engine/ui/canvas/canvas.h"

namespace tamrel {

void Mask::MarkDirty() {
    Canvas::MarkOrderDirty(Owner());
}

bool Mask::AllowsHit(Vector2 screenPoint, const Camera* camera) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
}

void Mask::OnEnable() {
    GetRectTransform();
    MarkDirty();
}

void StencilMask::SetShowsGraphic(bool on) {
    if (Change(showGraphic, on)) MarkDirty();
}

}  // namespace tamrel

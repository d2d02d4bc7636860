/*
 * Finds the graphics under a screen point by walking the canvases from front to back and asking
 * each for its own. Both public functions share one visitor and differ in what their callback
 * returns: true collects every hit, false stops at the first.
 */
#include "engine/ui/events/raycast.h"

#include "base/reversed.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {
namespace {

/// Filters reach as far as masks do: down to the next canvas that sorts by itself.
bool PassesFilters(const Graphic& graphic, const Canvas& canvas, Vector2 point, const Camera* camera) {
    bool allowed = InheritedGroup(graphic.Owner()).blocksRaycasts;
    for (const SceneObject* object = &graphic.Owner(); allowed && object; object = object->Parent()) {
        ForEachRunning<HitFilter>(*object,
                                  [&](const HitFilter& filter) { allowed &= filter.AllowsHit(point, camera); });
        // Comes after the filters have run, so those on the canvas's own object still count.
        if (object == &canvas.Owner()) break;
    }
    return allowed;
}

/// Goes on while `take` returns true.
void VisitHits(Vector2 point, FunctionRef<bool(RaycastHit)> take) {
    for (Canvas* canvas : Reversed(Service<CanvasSystem>().BackToFront())) {
        if (!canvas->receivesEvents) continue;
        Camera* camera = canvas->EventCamera();
        bool goesOn = true;
        canvas->VisitGraphicsUnder(point, camera, [&](const Graphic& graphic) {
            if (graphic.Running() && graphic.raycastTarget &&
                graphic.GetRectTransform().ContainsScreenPoint(point, camera) &&
                PassesFilters(graphic, *canvas, point, camera))
                goesOn = take({&graphic.Owner(), camera});
            return goesOn;
        });
        // The callback's result ends the visit to this canvas only; without this line the canvases
        // behind would still be asked.
        if (!goesOn) return;
    }
}

}  // namespace

std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastHit> hits;
    VisitHits(screenPoint, [&](RaycastHit hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

RaycastHit Raycast(Vector2 screenPoint) {
    RaycastHit front;
    VisitHits(screenPoint, [&](RaycastHit hit) {
        front = hit;
        return false;
    });
    return front;
}

}  // namespace tamrel

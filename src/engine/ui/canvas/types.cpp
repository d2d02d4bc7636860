/*
 * Registers the canvas, its scaler and the canvas group, with the names by which their settings,
 * properties and methods are reached. Where a setter has work to do, it is registered in place of
 * the bare field, so that a write from outside has the same effects as one from C++.
 */
#include "engine/ui/types.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/settings.h"

namespace tamrel {
namespace {

// The access given to the canvas and group settings below.
constexpr Scripts kOpen = Scripts::ReadWrite;

// A member pointer cannot reach a field inside `sorting`, so these free functions stand in as
// getters and setters for the order and the layer.
int OrderOf(const Canvas& canvas) {
    return canvas.sorting.order;
}
void SetOrder(Canvas& canvas, int order) {
    canvas.sorting.order = order;
}
std::string LayerOf(const Canvas& canvas) {
    return canvas.sorting.layer.Name();
}
// The layer goes in and out by name, while the canvas itself keeps a `SortingLayer` made from that
// name.
void SetLayer(Canvas& canvas, const std::string& name) {
    canvas.sorting.layer = SortingLayer(name);
}

}  // namespace

void RegisterCanvasTypes(Registry& types) {
    types.Enum<CanvasMode>(
        "CanvasMode", {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    // The root, the scale factor and the event camera come with a getter alone, as they are
    // results and not settings. `UpdateAll` belongs to no single canvas: it runs the whole
    // system's update, and does nothing when called while one is under way.
    types.Component<Canvas, UIComponent>("Canvas")
        .Setting("mode", &Canvas::Mode, &Canvas::SetMode, kOpen)
        .Setting("camera", &Canvas::GetCamera, &Canvas::SetCamera, kOpen)
        .Setting("planeDistance", &Canvas::planeDistance, kOpen)
        .Setting("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverridesSorting, kOpen)
        .Setting("sortingLayer", &LayerOf, &SetLayer, kOpen)
        .Setting("sortingOrder", &OrderOf, &SetOrder, kOpen)
        .Setting("receivesEvents", &Canvas::receivesEvents, kOpen)
        .Property("root", &Canvas::Root)
        .Property("scaleFactor", &Canvas::ScaleFactor)
        .Property("eventCamera", &Canvas::EventCamera)
        .Function("UpdateAll", [] { Service<CanvasSystem>().Update(); });

    types.Enum<ScaleMode>("ScaleMode", {{"Constant", ScaleMode::Constant}, {"WithScreen", ScaleMode::WithScreen}});
    auto scaler = types.Component<CanvasScaler, UIComponent>("CanvasScaler");
    // These are plain fields without setters, so each is registered together with `Apply`, the
    // method that puts the scaler's settings into effect.
    AddWatchedSetting(scaler, "mode", &CanvasScaler::mode, &CanvasScaler::Apply);
    AddWatchedSetting(scaler, "scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::Apply);
    AddWatchedSetting(scaler, "referenceSize", &CanvasScaler::referenceSize, &CanvasScaler::Apply);
    AddWatchedSetting(scaler, "matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::Apply);

    // Alpha passes through its setter, so that 1.5 is stored as 1 and the canvases learn of the
    // change.
    types.Component<CanvasGroup, UIComponent>("CanvasGroup")
        .Setting("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, kOpen)
        .Setting("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable, kOpen)
        .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts, kOpen)
        .Setting("ignoreParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoresParentGroups, kOpen)
        .Method("FadeTo", &CanvasGroup::FadeTo, "alpha", "seconds");
}

}  // namespace tamrel

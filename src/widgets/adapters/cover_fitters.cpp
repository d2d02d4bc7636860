/*
 * Enlarges a centred rectangle by one factor until it covers the area it is given. `Awake` finds
 * the canvas, `OnEnable` makes a first fit that depends on `mode`, and `Tick` fits again when the
 * canvas size has changed. `Adapt` works out the factor and leaves it to `Enlarge` whether size or
 * scale takes it.
 */
#include "widgets/adapters/cover_fitters.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"

namespace tamrel {

void CoverFitter::Awake() {
    // The owner and up to ten parents are looked at, and the nearest canvas ends the walk. With
    // none in reach, `canvasRect` stays null and `Tick` does nothing.
    constexpr int kObjectsSearched = 11;
    SceneObject* object = &Owner();
    for (int step = 0; step < kObjectsSearched && object && !canvasRect; ++step, object = object->Parent())
        if (const auto* canvas = object->GetComponent<Canvas>()) canvasRect = canvas->GetRectTransform();
}

void CoverFitter::OnEnable() {
    if (mode == CanvasMode::Overlay) {
        const Vector2 screen = Service<Device>().ScreenSize();
        Adapt(screen.x, screen.y);
    } else if (mode == CanvasMode::Camera && canvasRect) {
        NoteCanvasSize(canvasRect->Size());
        Adapt(canvasRect->Size().x, canvasRect->Size().y);
    }
}

void CoverFitter::Tick(const Frame&) {
    if (canvasRect && Change(seenSize, canvasRect->Size())) Adapt(seenSize.x, seenSize.y);
}

void CoverFitter::Adapt(float canvasWidth, float canvasHeight) {
    LogInfo("{}    {}", canvasWidth, canvasHeight);
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    // With nothing to cover, or nothing to cover it with, the shape would be lost for good.
    const Vector2 size = rect.Size();
    // The larger ratio covers both ways: a 1000 by 1000 rectangle on a 1920 by 1080 canvas needs
    // 1.92, since 1.08 would leave part of the width bare.
    if (std::min({canvasWidth, canvasHeight, size.x, size.y}) > 0)
        Enlarge(rect, std::max(canvasWidth / size.x, canvasHeight / size.y));
}

void SpinScaleAdapte::NoteCanvasSize(Vector2 size) {
    LogInfo("{}   {}", size.x, size.y);
}

}  // namespace tamrel

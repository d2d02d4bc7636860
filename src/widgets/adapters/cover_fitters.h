#pragma once

#include "engine/ui/canvas/canvas.h"

namespace tamrel {

/// Centres its rectangle, and makes it cover the nearest canvas while it keeps its shape.
class CoverFitter : public UIComponent {
public:
    /// What it covers on being enabled: the screen in pixels, the canvas, or nothing. From the next frame on, the
    /// canvas.
    CanvasMode mode = CanvasMode::Camera;

    void Adapt(float canvasWidth, float canvasHeight);

private:
    virtual void Enlarge(RectTransform& rect, float factor) = 0;
    virtual void NoteCanvasSize(Vector2 /*size*/) {}

    void Awake() override;
    void OnEnable() override;
    void Tick(const Frame& frame) override;

    Ref<RectTransform> canvasRect;
    Vector2 seenSize;
};

/// Covers by size.
class ScaleAdapte : public CoverFitter {
private:
    void Enlarge(RectTransform& rect, float factor) override { rect.SetSizeDelta(rect.Size() * factor); }
};

/// Covers by scale, so that its children grow too.
class SpinScaleAdapte : public CoverFitter {
private:
    void Enlarge(RectTransform& rect, float factor) override { rect.SetLocalScale({factor, factor, 0}); }
    void NoteCanvasSize(Vector2 size) override;
};

}  // namespace tamrel

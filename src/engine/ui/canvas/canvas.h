#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

class Batcher;
class Graphic;

enum class CanvasMode {
    Overlay,  ///< Over everything that cameras draw. World units are screen pixels.
    Camera,   ///< Fills a camera's view; an overlay while it has no camera.
    World,    ///< Stays where it is put, and is drawn by every camera that sees its layer.
};

/// Draws the graphics under it, parents before children and earlier children before later ones.
///
/// A canvas inside another takes the mode and camera of the outermost, and is drawn as a part of the one around it
/// unless it overrides the sorting. Disabling a canvas hides everything under it.
class Canvas final : public UIComponent {
public:
    Canvas();
    ~Canvas() override;

    float planeDistance = 100;  ///< How far in front of its camera it stands.
    bool receivesEvents = true;

    /// Counts on a canvas that sorts by itself.
    Sorting sorting;

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode to);
    Camera* GetCamera() const;
    void SetCamera(Camera* to);

    /// Also frees what is under it from the masks above it.
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverridesSorting(bool on);

    /// The outermost canvas around this one, or else itself.
    Canvas& Root();
    bool SortsByItself() { return overrideSorting || &Root() == this; }

    /// The canvas whose sorting holds for the object; null outside any canvas.
    static Canvas* Around(const SceneObject& object);

    bool IsOverlay();

    /// The camera to convert screen points with; null for an overlay.
    Camera* EventCamera();

    /// Screen pixels to a layout unit. In world space, how finely text is drawn.
    float ScaleFactor() { return Root().scaleFactor; }

    /// Gives a root canvas the size and place that its mode asks for. This happens every frame by itself.
    void Fit();

    /// What a canvas that sorts by itself draws, from back to front. It may also hold graphics that have stopped
    /// running since, and even some that are gone.
    const std::vector<Ref<Graphic>>& Graphics();

    /// Visits, from the front, those of `Graphics` whose rectangles may hold the screen point, seen through the camera,
    /// while `visit` returns true. It asks the graphics that have not moved nothing.
    void VisitGraphicsUnder(Vector2 point, const Camera* camera, FunctionRef<bool(const Graphic&)> visit);

    /// Something has changed which graphics are drawn at or under the object, in what order or under what masks.
    static void MarkOrderDirty(const SceneObject& object);

private:
    friend class CanvasSystem;
    friend class Graphic;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Regroup(); }
    void OnParentChanged() override { Regroup(); }

    void Regroup();
    void SetScaleFactor(float to);
    void StandBefore(const Camera& viewer, float height);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    bool overrideSorting = false;
    float scaleFactor = 1;
    std::unique_ptr<Batcher> batcher;
};

enum class ScaleMode { Constant, WithScreen };

/// Chooses how many pixels the root canvas on its object gives to a layout unit.
class CanvasScaler final : public UIComponent {
public:
    ScaleMode mode = ScaleMode::WithScreen;
    float scaleFactor = 1;  ///< For `Constant`, and for a canvas in world space.
    Vector2 referenceSize{1280, 720};

    /// 0 keeps the canvas as wide as the reference size, and 1 as high.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screen) const;

    /// Makes changed settings count now, and not only from the end of the frame.
    void Apply();

private:
    void OnEnable() override { Apply(); }
};

}  // namespace tamrel

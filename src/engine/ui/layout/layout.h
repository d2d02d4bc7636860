#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// The room that a rectangle wants along one axis. A negative number is no opinion.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its share of the room that is left when all have their preferred size.
};

/// A component that has a say in how large its rectangle should be. Widths are settled before heights are asked for.
class SizeSource {
public:
    virtual SizeWish Measure(Axis axis) = 0;

protected:
    ~SizeSource() = default;
};

/// A component that sets the size of its own rectangle, or the places of its children.
class LayoutController {
public:
    /// On one object, all controllers fit their own rectangle before any arranges the children.
    virtual void FitSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}

protected:
    ~LayoutController() = default;
};

/// The largest wishes of the object's size sources, unless a `LayoutItem` overrides them. No number is negative.
SizeWish MeasureObject(const SceneObject& object, Axis axis);

/// Has every layout that depends on this object's size redone before the next frame is drawn.
void MarkLayoutDirty(const SceneObject& object);

/// Lays out the object and the controlled rectangles under it at once, for callers who need the result now.
void LayOutNow(const SceneObject& object);

/// Does all the layout that is waiting.
void FlushLayout();

/// A component whose settings bear on layout.
class LayoutComponent : public UIComponent {
public:
    /// Call this after changing a setting.
    void MarkDirty() { MarkLayoutDirty(Owner()); }

protected:
    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }
};

/// Overrides what the other components of its object wish for, or takes the object out of its parent's layout.
class LayoutItem final : public LayoutComponent {
public:
    bool ignoreLayout = false;
    Vector2 minSize{-1}, preferredSize{-1}, flexibleSize{-1};  ///< A negative number overrides nothing.
};

enum class FitMode { Free, Min, Preferred };

/// Gives its rectangle the size that its content wishes for.
class SizeFitter final : public LayoutComponent, public LayoutController {
public:
    FitMode horizontalFit = FitMode::Free;
    FitMode verticalFit = FitMode::Free;

private:
    void FitSelf(Axis axis) override;
};

}  // namespace tamrel

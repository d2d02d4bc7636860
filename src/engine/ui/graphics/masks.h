#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/ui_component.h"

namespace tamrel {

/// Hides a part of the graphics under its object. Outside its rectangle they are not hit either.
class Mask : public UIComponent, public HitFilter {
protected:
    void MarkDirty();

private:
    bool AllowsHit(Vector2 screenPoint, const Camera* camera) const override;
    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }
};

/// Shows only what is inside the upright box around its rectangle. It is the cheaper mask: it draws nothing, and what
/// lies wholly outside is not drawn at all.
class RectMask final : public Mask {
    void OnResized() override { MarkDirty(); }
    void OnMoved() override { MarkDirty(); }
};

/// Shows only what is where the texture of the graphic on its object is at least half opaque, whatever its colour.
class StencilMask final : public Mask {
public:
    bool ShowsGraphic() const { return showGraphic; }
    void SetShowsGraphic(bool on);

private:
    bool showGraphic = true;
};

}  // namespace tamrel

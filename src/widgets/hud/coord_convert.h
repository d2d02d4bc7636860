#pragma once

#include "engine/render/camera.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Both give a point of the rectangle's local space; zero when the line of sight misses its plane.
class CoordConvert {
public:
    static Vector2 ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                      const Camera* cam) {
        return rect.ScreenToLocal(screenPoint, cam).value_or(Vector2());
    }

    /// `cam` sees the position, and `uicam` the rectangle.
    static Vector2 WorldPointToInRectagle(Vector3 targetPosition, const RectTransform& rect, const Camera& cam,
                                          const Camera* uicam) {
        return ScreenPointToWorldPointInRectangle(rect, cam.WorldToScreenPoint(targetPosition), uicam);
    }
};

}  // namespace tamrel

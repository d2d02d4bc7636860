#pragma once

#include "engine/render/renderers/line_renderer.h"

namespace tamrel {

/// Draws a range ring with the line renderer of its object.
class Circle : public Component {
public:
    int n = 0;  ///< Segments.

    void ShowCircle(int grids, float parentScale);

private:
    void Awake() override;
    void ShowRing(bool shown);

    Ref<LineRenderer> LR;
    bool hidByItself = false;  ///< The ring was hidden here, and is shown again here.
};

}  // namespace tamrel

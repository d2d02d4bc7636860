/*
 * Compares the shape of the screen with that of the layout, on waking and whenever a new layout
 * size is given, and sets the canvas scaler to match.
 */
#include "widgets/adapters/ui_canvas_match.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"

namespace tamrel {

void UICanvasMatch::Awake() {
    matchs.emplace_back(this);
    Match();
}

void UICanvasMatch::Match() {
    const Vector2 screen = Service<Device>().ScreenSize();
    auto& scaler = Owner().GetOrAddComponent<CanvasScaler>();
    // Cross multiplying compares the shapes without a division, so a height of 0 is harmless. For
    // a 1280 by 720 layout on a 1024 by 768 screen, 737280 < 983040 gives 0, the width.
    scaler.matchWidthOrHeight = screen.x * float(height) < float(width) * screen.y ? 0 : 1;
    scaler.Apply();
}

void UICanvasMatch::WH(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    Match();
}

void UICanvasMatch::SetWH(int newWidth, int newHeight) {
    for (UICanvasMatch* match : std::vector(matchs))
        if (match) match->WH(newWidth, newHeight);
}

}  // namespace tamrel

/*
 * Insets rectangles on the side where the notch is. The padding and the notch's depth are shared
 * by all adapters, while each keeps the offsets it started with. A new depth or orientation goes
 * through `SetPadding`, which stores the four sides and has the listed adapters lay themselves out
 * again.
 */
#include "widgets/adapters/screen_adapter.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"

namespace tamrel {

ScreenPadding& ScreenAdapter::Padding() {
    if (!padding) padding = std::make_shared<ScreenPadding>();
    return *padding;
}

void ScreenAdapter::SetOff(int off) {
    // `OnOrientationChange` gives up while there is no padding, so it has to be made first.
    Padding();
    horizitalOff = off;
    OnOrientationChange();
}

void ScreenAdapter::OnOrientationChange() {
    if (horizitalOff <= 0 || !padding) return;
    const ScreenOrientation orientation = Service<Device>().Orientation();
    if (orientation == ScreenOrientation::LandscapeLeft) SetPadding(horizitalOff, 0, 0, 0);
    if (orientation == ScreenOrientation::LandscapeRight) SetPadding(0, horizitalOff, 0, 0);
}

void ScreenAdapter::SetPadding(int left, int right, int top, int bottom) {
    ScreenPadding& sides = Padding();
    std::tie(sides.left, sides.right, sides.top, sides.bottom) = std::tie(left, right, top, bottom);
    // The loop runs over a copy, so an adapter that is added or removed meanwhile does not
    // invalidate it.
    for (ScreenAdapter* adapter : std::vector(adapters))
        if (adapter) adapter->AdapteScreen();
}

void ScreenAdapter::Start() {
    Padding();
    // Each layout is worked out from these first offsets. Starting from the current ones would add
    // the padding again at each call.
    _offsetMin = GetRectTransform().OffsetMin();
    _offsetMax = GetRectTransform().OffsetMax();
    hasOffsets = true;
    AdapteScreen();
}

void ScreenAdapter::AdapteScreen() {
    // `SetPadding` can reach an adapter that is listed since `Awake` but has not started, and so
    // has no offsets to work from.
    if (!hasOffsets || horizitalOff <= 0) return;
    const Vector2 low(Padding().left, Padding().bottom), high(Padding().right, Padding().top);
    // An edge anchored at 0 moves in by the low padding, one at 1 by the high padding, and others
    // by a blend. With 80 on the left, a stretched rectangle loses 80 at its left edge, and one
    // anchored at 0.5 keeps its width and moves 40 to the right.
    const auto shiftAt = [&](Vector2 anchor) { return (1.f - anchor) * low - anchor * high; };
    RectTransform& rect = GetRectTransform();
    rect.SetOffsets(_offsetMin + shiftAt(rect.AnchorMin()), _offsetMax + shiftAt(rect.AnchorMax()));
}

}  // namespace tamrel

#pragma once

#include "core/bridges/ui_bridging.h"
#include "engine/ui/layout/rect_transform.h"
#include "widgets/events/click_timing.h"

namespace tamrel {

/// A cell of a paged view. Its table is built when it is first shown.
class ScrollPageViewCell : public UIBridingClass {
public:
    int _index = 0;

    RectTransform* GetRectTransform() const { return RectTransform::Of(Owner()); }

private:
    void Awake() override {}
};

/// Tells its table of every click at once, and of a second one as soon as it comes.
class ScrollPageViewCellDoubleClick final : public CountsClicks<ScrollPageViewCell> {
public:
    void OnPointerClick(PointerData&) override {
        if (clicks.Count() == 2) OnDoubleClick();
        CallFuncLua("OnSingleClickImmediately");
    }

private:
    void Report(bool twice) override { CallFuncLua(twice ? "OnDoubleClick" : "OnSingleClick"); }
};

/// Tells its table once of the clicks of a frame.
class ScrollPageViewCellSingleClick final : public ScrollPageViewCell, public PointerClickHandler {
    void OnPointerClick(PointerData&) override { clicked = true; }

    void Tick(const Frame&) override {
        if (std::exchange(clicked, false)) CallFuncLua("OnSingleClick");
    }

    bool clicked = false;
};

}  // namespace tamrel

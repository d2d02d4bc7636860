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

/// Tells its table of every click at once, and of a second one as soon as it comes. Every click opens the window anew.
class ScrollPageViewCellDoubleClick final : public ClickFields<ScrollPageViewCell> {
public:
    void OnPointerClick(PointerData&) override {
        isClick = true;
        totalTime = 0;
        CountClick();
        if (clickCount == 2) OnDoubleClick();
        CallFuncLua("OnSingleClickImmediately");
    }

    void OnSingleClick() {
        Decide([this] { CallFuncLua("OnSingleClick"); });
    }

    void OnDoubleClick() {
        totalTime = 0;
        isClick = false;
        Decide([this] { CallFuncLua("OnDoubleClick"); });
    }

    void Update() {
        if (WindowCloses() && clickCount == 1) OnSingleClick();
    }

private:
    void Tick(const Frame&) override { Update(); }
};

/// Tells its table once of the clicks of a frame, in the frame after them.
class ScrollPageViewCellSingleClick final : public ClickFields<ScrollPageViewCell> {
    void OnPointerClick(PointerData&) override {
        isClick = true;
        CountClick();
    }

    void Tick(const Frame&) override {
        if (std::exchange(isClick, false)) Decide([this] { CallFuncLua("OnSingleClick"); });
    }
};

}  // namespace tamrel

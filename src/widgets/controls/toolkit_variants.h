#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {

/// A toggle that shows several graphics while it is on.
class ToggleEx final : public ToggleBase {
public:
    std::vector<Ref<Graphic>> graphic;  ///< The first that is missing ends the list.

private:
    void FadeMarks(float alpha, float seconds) override {
        for (size_t index = 0; index < graphic.size() && graphic[index]; ++index)
            graphic[index]->BlendTintAlpha(alpha, seconds);
    }
};

class ToggleGroupEx final : public ToggleGroup {};

/// A button that hands its clicks, with their pointer data, to one callback, whether or not it is interactable.
class ButtonEventData final : public Button {
public:
    Callback<void(PointerData&)> OnClick;

    void OnPointerClick(PointerData& data) override {
        if (data.button == PointerButton::Left && OnClick) OnClick(data);
    }
};

}  // namespace tamrel

#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Takes the place and the size of another rectangle when it starts or is enabled. It does not follow it.
class SizeAdapter : public UIComponent {
public:
    Ref<RectTransform> targetRect;

    void SetSize() {
        if (!targetRect) return;
        GetRectTransform().SetPosition(targetRect->Position());
        GetRectTransform().SetSizeDelta(targetRect->Size());
    }

private:
    void Start() override { SetSize(); }
    void OnEnable() override { SetSize(); }
};

}  // namespace tamrel

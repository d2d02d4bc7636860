#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tamrel {

/// Has the canvas scaler on its object match the width on a screen that is narrower than the layout, and otherwise the
/// height, so that all of the layout is always on the screen.
class UICanvasMatch : public Component {
public:
    static inline std::vector<Ref<UICanvasMatch>> matchs;

    int width = 0, height = 0;

    void Match();
    void WH(int newWidth, int newHeight);

    /// `WH` for all.
    static void SetWH(int newWidth, int newHeight);

private:
    void Awake() override;
    void OnDestroy() override { std::erase(matchs, this); }
};

}  // namespace tamrel

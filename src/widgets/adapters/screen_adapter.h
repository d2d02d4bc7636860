#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Distances from the screen's edges, in layout units.
struct ScreenPadding : Shared {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// Keeps its rectangle clear of the screen's notch, as though its parent had shrunk by the padding.
class ScreenAdapter : public UIComponent {
public:
    static inline std::shared_ptr<ScreenPadding> padding;  ///< Made on first need.
    static inline int horizitalOff = 0;                    ///< The notch's depth. Nothing moves unless it is above 0.
    static inline std::vector<Ref<ScreenAdapter>> adapters;

    static void SetOff(int off);
    static void SetPadding(int left, int right, int top, int bottom);

    /// Pads the side on which the notch now is. In portrait the padding stays as it was.
    static void OnOrientationChange();

    void AdapteScreen();

private:
    static ScreenPadding& Padding();

    void Awake() override { adapters.emplace_back(this); }
    void Start() override;
    void OnDestroy() override { std::erase(adapters, this); }

    bool hasOffsets = false;
    Vector2 _offsetMin, _offsetMax;  ///< As they were when it started.
};

}  // namespace tamrel

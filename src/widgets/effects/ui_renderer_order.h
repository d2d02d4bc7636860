#pragma once

#include "engine/render/renderers/renderer.h"

namespace tamrel {

/// Keeps the renderers that were at and under its object when it woke just in front of the canvas that it is in.
class UIRendererOrder : public Component {
public:
    void ChangeOrder();

private:
    void Awake() override;
    void OnEnable() override { ChangeOrder(); }
    void OnParentChanged() override { ChangeOrder(); }

    std::vector<std::pair<Ref<Renderer>, int>> orders;  ///< As they were at first.
};

}  // namespace tamrel

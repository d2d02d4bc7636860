/*
 * Shifts renderers by the sorting order of the surrounding canvas. Awake has to record the initial
 * orders first, since ChangeOrder works from that list alone.
 */
#include "widgets/effects/ui_renderer_order.h"

#include "engine/ui/canvas/canvas.h"

namespace tamrel {

void UIRendererOrder::Awake() {
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>())
        orders.emplace_back(renderer, renderer->sorting.order);
}

void UIRendererOrder::ChangeOrder() {
    const Canvas* canvas = Canvas::Around(Owner());
    // Starting from the recorded order keeps repeated calls from adding up: canvas 10 and renderer
    // 2 give 13 each time. The sum is a double, so it cannot overflow an int.
    for (const auto& [renderer, order] : orders)
        if (canvas && renderer) renderer->sorting.order = Truncate(1.0 + canvas->sorting.order + order);
}

}  // namespace tamrel

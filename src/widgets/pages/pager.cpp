/*
 * Keeps the page number and the matching scroll position in step: TurnTo sets both, and Glide
 * moves the view towards the target frame by frame.
 */
#include "widgets/pages/pager.h"

#include "engine/ui/controls/scroll_view.h"

namespace tamrel {

bool Pager::TurnTo(int page) {
    if (!Has(page)) return false;
    current = page;
    target = PositionOf(page);
    return true;
}

bool Pager::TurnAfterDrag(const ScrollView& view, float sensitive) {
    if (count < 1) return false;
    const int from = std::clamp(current, 0, count - 1);
    const float distance = view.NormalizedAlong(kHorizontal) - PositionOf(from);
    // With five pages, 0.25 apart, a view at 0.56 is 0.06 past page 2, so a sensitivity of 0.03
    // turns to page 3.
    return std::abs(distance) > sensitive && TurnTo(std::clamp(from + (distance > 0 ? 1 : -1), 0, count - 1));
}

void Pager::Glide(ScrollView& view, float share, float threshold) const {
    if (count < 1 || dragging) return;
    const float position = view.NormalizedAlong(kHorizontal);
    if (std::abs(target - position) > threshold)
        view.SetNormalizedAlong(kHorizontal, position + (target - position) * std::clamp(share, 0.0f, 1.0f));
}

}  // namespace tamrel

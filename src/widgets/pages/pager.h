#pragma once

namespace tamrel {

class ScrollView;

/// Holds a horizontal scroll view on one of its pages, which lie evenly from one end to the other and count from 0.
struct Pager {
    int count = 0;
    int current = 0;
    float target = 0;  ///< The normalised position that the view glides to.
    bool dragging = false;

    bool Has(int page) const { return page >= 0 && page < count; }
    float PositionOf(int page) const { return count > 1 ? float(page) / float(count - 1) : 0; }

    /// False, and nothing happens, when there is no such page.
    bool TurnTo(int page);

    /// When the view is further from its page than `sensitive`, turns one page that way, if there is one, and gives
    /// true.
    bool TurnAfterDrag(const ScrollView& view, float sensitive);

    /// Covers a share of the way to the target, unless the view is being dragged or is within `threshold` of it.
    void Glide(ScrollView& view, float share, float threshold = 0) const;
};

}  // namespace tamrel

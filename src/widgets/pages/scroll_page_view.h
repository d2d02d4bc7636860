#pragma once

#include <deque>

#include "engine/ui/controls/scroll_view.h"
#include "widgets/pages/page_layout.h"

namespace tamrel {

class ScrollPageViewCell;
class ScrollPageViewEditor;

/// A scroll view over a grid of which only the cells in view exist, and which in page mode snaps to whole pages. Its
/// settings are those of the `ScrollPageViewEditor` on its object. Indices and pages count from 0.
class ScrollPageView final : public ScrollView {
public:
    /// A cell has been shown for an index.
    Event<int, ScrollPageViewCell&> OnRefresh;

    /// With the new page and the one before.
    Event<int, int> OnPageIndexChanged;

    /// Both park every cell; those in view are shown in the next frame. Only `Init` goes back to the start.
    void Init(int cellCount) { SetCellCount(cellCount, true); }
    void ChangeCount(int cellCount) { SetCellCount(cellCount, false); }

    /// Makes every cell anew from another template.
    void Init(ScrollPageViewCell& cellSource, int cellCount);

    /// Destroys every cell, shown or parked; those in view are made again in the next frame.
    void ClearCells();

    /// Goes back to the start. The cells follow at the next scroll or refresh.
    void ResetPos() { SetContentPosition({}); }

    /// Refuses settings that no layout can be made from.
    void CheckSettings() const;

    int PageCount() const { return layout.PageCount(); }
    ScrollPageViewCell* GetShowCell(int index) const;
    void RefreshAll();

    /// Parks the cells that have left the view and shows those that have entered it. With `isRebuild` these are only
    /// placed: they keep their index and their active state, and nobody is told.
    void SetCellDisplay(bool isRebuild);

    /// Each takes the nearest that exists, and does nothing without a scroll target.
    void ScrollToIndex(int index, float seconds);
    void ScrollToPage(int page, float seconds);
    void GoNextCell() { TurnTo(_preNearestPageIndex + 1); }
    void GoPreCell() { TurnTo(_preNearestPageIndex - 1); }

    void SetContentPosition(Vector2 anchored) override;

private:
    struct Shown {
        int index;  ///< Scripts can change the cell's own.
        Ref<ScrollPageViewCell> cell;
    };

    struct Glide {
        Vector2 from, to;
        float seconds;
        float elapsed = 0;
    };

    void Tick(const Frame& frame) override;
    void OnSizesChanged() override { m_rebuild = true; }
    void OnBeginDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;

    ScrollPageViewEditor& Settings() const;
    PageLayout LayoutFor(int cellCount) const;
    void SetCellCount(int cellCount, bool fromStart);
    void CountLines(ScrollPageViewEditor& settings) const;
    void SizeContent();
    Box ViewInContent() const;
    void Park(size_t place);
    void ShowCell(int index, bool isRebuild);
    void TurnTo(int page);
    int NearestPage() const;
    Axis ScrollAxis() const { return vertical ? kVertical : kHorizontal; }

    PageLayout layout;
    std::vector<Shown> _cells;
    std::deque<Ref<ScrollPageViewCell>> _cellCaches;
    std::optional<Glide> glide;
    int _preNearestPageIndex = 0;
    bool m_rebuild = false;
    bool displaying = false;
};

}  // namespace tamrel

#pragma once

#include "widgets/pages/scroll_page_view_cell.h"

namespace tamrel {

class ScrollPageView;

/// Holds the settings of the paged view on its object, and is how a script works that view.
class ScrollPageViewEditor final : public Component {
public:
    Ref<ScrollPageViewCell> _cellSource;  ///< With its pivot and its anchors at the top left.
    int _cellCount = 0;                   ///< Written by every layout of the view.

    /// Outside page mode a vertical view goes by the columns, and any other by the rows. A layout writes back the other
    /// count.
    int _rowCount = 0, _columnCount = 0;
    Vector2 _spacing, offset;

    bool _pageMode = false;
    int pageColumn = 0, pageRow = 0;
    int deltaDistance = 0;  ///< A drag of more pixels than this turns the page.

    /// A cell that is scrolled to comes to this marker's anchored position.
    Ref<RectTransform> _scrollTargetPos;
    float _posTweenDuration = 0.3f;

    /// From now on every cell has a table of the class in `classFile`, and goes to the controller's "Refresh", or
    /// "Refresh_2", whenever it is shown. The controller also hears "OnPageIndexChanged" and "ClearMySelf".
    void Init(std::string classFile, LuaTable controller, int count);
    void Init_2(std::string classFile, LuaTable controller, int count);

    void SetCount(int count);
    void ChangeCountNoReset(int count);
    void RefreshShowAll();
    void SetCellDisplay(bool isRebuild);
    void ScrollToPage(int page, std::optional<float> seconds);
    void ScrollToIndex(int index, std::optional<float> seconds);
    LuaTable GetShownItemByIndexWithoutCheck(int index) const;

private:
    using Refresher = void (ScrollPageViewEditor::*)(int, ScrollPageViewCell&);

    void OnDestroy() override { self.CallMethod("ClearMySelf"); }
    void Connect(std::string classFile, LuaTable controller, int count, Refresher refresh);
    ScrollPageView& View() const;

    void Refresh(int index, ScrollPageViewCell& cell) { Report("Refresh", index, cell); }
    void Refresh_2(int index, ScrollPageViewCell& cell) { Report("Refresh_2", index, cell); }
    void Report(std::string_view function, int index, ScrollPageViewCell& cell);
    void OnPageIndexChanged(int page, int before);

    Ref<ScrollPageView> scrollPageView;
    std::string luatablePath;
    LuaTable self;
};

}  // namespace tamrel

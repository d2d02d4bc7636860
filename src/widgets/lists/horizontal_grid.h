#pragma once

#include "widgets/lists/loop_grid.h"
#include "widgets/pages/pager.h"

namespace tamrel {

class ScrollPageMarkCS;
class Toggle;

enum class LoopType { series, paging };

/// Whether data indices run along the rows of a page, or down the columns.
enum class RankType { Horizontal, Vertical };

/// Columns of `row` cells under the child "Viewport", whose records are `ColumnItem`s. When it pages, `column` of them
/// make a page. A layout refreshes no cell: scripts ask for that afterwards. An event that finds the view where it was
/// moves columns towards the left end.
class HorizontalGrid : public LoopGrid, public BeginDragHandler, public EndDragHandler {
public:
    LoopType loopType = LoopType::series;
    RankType rankType = RankType::Vertical;
    float speed = 20;  ///< How many times the distance to the page it would glide in a second.
    Ref<ScrollPageMarkCS> marks;
    Pager pager;

    /// Without pages there are no rows for the indices to run along.
    void SetLoopType(LoopType to);

    /// Goes to the first of this many pages. The marks are told the count only, and keep showing the page they did.
    void SetPage(int pageCount);

    /// Glides there. A page that does not exist is ignored.
    void ChangeToPage(int page);

    void OnBeginDrag(PointerData&) override { pager.dragging = loopType == LoopType::paging; }
    void OnEndDrag(PointerData&) override;

protected:
    HorizontalGrid() : LoopGrid(Flow::Right, "Viewport", false) { dataCount = -1; }

    /// What `SetPage` does, as a step of an operation.
    [[nodiscard]] virtual bool SetPages(Operation& operation, int pageCount);

    /// Sizes the content and sets the pages. Gives how many columns must be shown, or nothing once a script ended the
    /// operation.
    [[nodiscard]] std::optional<int> SetDataCount(Operation& operation, int count);

    /// The same, and shows those columns from the start.
    [[nodiscard]] bool LayOutColumns(Operation& operation, int count);

    void TakeRanking() { stride = rankType == RankType::Horizontal ? column : 1; }
    void CountPages(int pageCount);

    /// The share of the way to the page that this frame covers.
    virtual float GlideShare(const Frame& frame) const { return frame.delta * speed; }
    [[nodiscard]] virtual bool OnPageChosen(Operation&, int /*page*/) { return true; }

    /// Shows the current page on the marks.
    [[nodiscard]] virtual bool ShowPage(Operation& operation);

private:
    std::shared_ptr<CellGroup> NewGroup(SceneObject& object) const override {
        return std::make_shared<ColumnItem>(object);
    }
    void Awake() override { Connect(); }
    void OnDisable() override { pager.dragging = false; }
    void Tick(const Frame& frame) override;
};

class HorizitalGridLoopScroll final : public HorizontalGrid {
public:
    /// Does nothing when the count is the same.
    void ResetScroll(int count);
};

/// Pages by default, and shows its page on a row of toggles that it copies from "templet_mark" into "Marks". Without
/// those two it does not page.
class HorizitalGridLoopScrollDT final : public HorizontalGrid {
public:
    HorizitalGridLoopScrollDT() { loopType = LoopType::paging; }

    float smooting = 0.1f;  ///< The share of the way to the page that every frame covers.
    Callback<void(bool)> TotalItemInitHandle;
    Ref<SceneObject> m_templetMark;
    Ref<Transform> m_marksContent;

    SceneObject* TempletMark();
    Transform* MarksContent();

    void ResetScroll(int count);

private:
    bool SetPages(Operation& operation, int pageCount) override;
    float GlideShare(const Frame&) const override { return smooting; }
    void OnGroupMade(CellGroup& group) override { group.SetDataIndex(static_cast<int>(lanes.size()), 1); }

    /// Marks are toggles, which scripts may hear.
    bool ShowPage(Operation& operation) override;
    void SetPagesMark(int count);

    std::vector<Ref<Toggle>> page_marks;
    Ref<Toggle> cur_mark;
};

/// Has a fixed set of columns, one more than a page, and keeps its page when the count changes.
class HorizitalGridLoopScrollNew final : public HorizontalGrid {
public:
    int view_column = 1;
    Callback<void(int)> PageChangeHandle;

    /// Makes `view_column` columns.
    void InitAll();

    /// Does nothing when the count is the same.
    void ResetScroll(int count);
    void ReflashAll();

    /// A page beyond the last means the last.
    void ChangeToPageImmediately(int page);

private:
    bool SetPages(Operation&, int pageCount) override {
        CountPages(pageCount);
        return true;
    }
    [[nodiscard]] bool JumpToPage(Operation& operation, int page);
    void OnGroupMade(CellGroup& group) override;
    bool OnPageChosen(Operation& operation, int page) override;
    void OnScrolled(Vector2 position) override;
};

}  // namespace tamrel

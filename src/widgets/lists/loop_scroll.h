#pragma once

#include "widgets/lists/loop_list.h"

namespace tamrel {

/// A loop list with one cell to a line. The cells have the size of the child "Viewport/template".
class CellList : public LoopList {
public:
    /// The left and right padding, and the top and bottom one.
    void SetPadding(Vector2 horizontal, Vector2 vertical);
    void SetSpacing(float value) { spacing = Vector2(value); }

protected:
    CellList(Flow flow, bool standingIsForward, int firstIndex)
        : LoopList({flow, "Viewport", "Viewport/template", standingIsForward}), firstIndex(firstIndex) {}

    static LoopScrollItem& CellOf(Lane& lane) { return static_cast<LoopScrollItem&>(lane); }

    /// Connects and measures, once. Waking does so, and so does a first use before that.
    void Prepare();
    virtual void OnPrepared() {}

    /// Sizes the content for the data, with room before the first line and behind the last, and goes to its start.
    void SetDataCount(int count, float roomBefore = 0, float roomBehind = 0);

    void Assign(Lane& lane, int line) override;
    bool Refresh(Operation& operation, Lane& lane) override { return TellOf(operation, ItemReflashHandle, lane); }
    [[nodiscard]] bool TellOf(Operation& operation, const CellHandler& handler, Lane& lane);

private:
    void Awake() override { Prepare(); }

    const int firstIndex;
    bool prepared = false;
};

/// A column of cells that it copies from the template. Data indices count from 0. An event that finds the view where it
/// was moves cells down.
class LoopScroll : public CellList {
public:
    LoopScroll() : LoopScroll(Flow::Down, true) {}

    /// `viewCount` is how many cells fit in the view: one more is shown when there are more items. A `viewCount` of 0
    /// thus shows one cell.
    void ReSetScroll(int viewCount, int count);

protected:
    LoopScroll(Flow flow, bool standingIsForward) : CellList(flow, standingIsForward, 0) {}

private:
    bool MakeLane(Operation& operation) override;
};

/// The same from left to right. An event that finds the view where it was moves cells towards the left end.
class HorizitalLoopScroll final : public LoopScroll {
public:
    HorizitalLoopScroll() : LoopScroll(Flow::Right, false) {}
};

class CellRing;

/// A list whose cells are the objects that its content has when it wakes. Data indices count from 1. Every cell is
/// shown, also those beyond the data. An event that finds the view where it was moves cells towards the end.
class RingList : public CellList {
public:
    /// Hands every cell to `ItemInitHandle`.
    void Init();

    /// A count written in place of `ReSetScroll`'s bounds the next scroll events, and leaves the content as it is.
    void SetDataCountOnly(int count);

    /// The ring itself, as scripts see it: the same every time, and an edit through it reorders the list's cells.
    const std::shared_ptr<CellRing>& ItemLink();

    /// Takes the cells of another ring, in its order.
    void SetItemLink(const std::shared_ptr<CellRing>& cells);

protected:
    friend class CellRing;

    explicit RingList(Flow flow) : CellList(flow, true, 1) {}

    virtual bool IsCell(const SceneObject&) const { return true; }
    virtual void OnReset(Lane&) {}
    void Reset(int count, float roomBefore, float roomBehind);
    void OnPrepared() override;

    /// Places the cells in the ring's order, from the first row shown, and refreshes those that show another row.
    void OnRingEdited();

private:
    std::shared_ptr<CellRing> itemLink;
};

class VerticalLoopScrollNew final : public RingList {
public:
    VerticalLoopScrollNew() : RingList(Flow::Down) {}

    void ReSetScroll(int count) { Reset(count, 0, 0); }
};

/// Grows upwards. Its cells are the children named "template...", and a cell that moves is renamed for its data index.
/// Its ring runs from the bottom row up.
class VerticalLoopScrollNew2 final : public RingList {
public:
    VerticalLoopScrollNew2() : RingList(Flow::Up) {}

    // For the scripts.
    int viewCount = 0;
    int itemCount = 0;
    float pos = 0;  ///< How high above the bottom of the view the top cell was, when the view last moved down.

    void ReSetScroll(int count);

    /// Brings a row to the bottom of the view, as far as the ends allow. The first four show the very start.
    void SetContentPos(int index);

    int MinIndex() const { return first + 1; }
    int MaxIndex() const { return first + static_cast<int>(ring.size()); }
    void SetMinIndex(int to);
    void SetMaxIndex(int to);

private:
    void OnPrepared() override;
    bool IsCell(const SceneObject& child) const override { return child.name.starts_with("template"); }
    void OnReset(Lane& lane) override;
    void OnScrolled(Vector2 position) override;
    void OnRecycled(Lane& lane, bool forward) override;
};

}  // namespace tamrel

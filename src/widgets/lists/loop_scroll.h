#pragma once

#include "core/helpers/loop_link.h"
#include "widgets/lists/loop_list.h"

namespace tamrel {

/// A loop list with one cell to a line. The cells have the size of the child "Viewport/template".
class CellList : public LoopList {
public:
    /// The left and right padding, and the top and bottom one.
    void SetPadding(Vector2 horizontal, Vector2 vertical);
    void SetSpacing(float value) { spacing = Vector2(value); }

protected:
    CellList(Flow flow, int firstIndex) : LoopList({flow, "Viewport", "Viewport/template"}), firstIndex(firstIndex) {}

    static LoopScrollItem& CellOf(Lane& lane) { return static_cast<LoopScrollItem&>(lane); }

    /// Connects and measures, once. Waking does so, and so does a first use before that.
    void Prepare();
    virtual void OnPrepared() {}

    /// Sizes the content for the data, with room before the first line and behind the last, and goes to its start.
    void SetDataCount(int count, float roomBefore = 0, float roomBehind = 0);

    void Assign(Lane& lane, int line) override;
    void Refresh(Lane& lane) override { TellOf(ItemReflashHandle, lane); }
    void TellOf(const CellHandler& handler, Lane& lane);

private:
    void Awake() override { Prepare(); }

    const int firstIndex;
    bool prepared = false;
};

/// A column of cells that it copies from the template. Data indices count from 0.
class LoopScroll : public CellList {
public:
    explicit LoopScroll(Flow flow = Flow::Down) : CellList(flow, 0) {}

    /// `viewCount` is how many cells fit in the view.
    void ReSetScroll(int viewCount, int count);

private:
    void MakeLane() override;
};

class HorizitalLoopScroll final : public LoopScroll {
public:
    HorizitalLoopScroll() : LoopScroll(Flow::Right) {}
};

/// A list whose cells are the objects that its content has when it wakes. Data indices count from 1. Every cell is
/// shown, also those beyond the data.
class RingList : public CellList {
public:
    /// Hands every cell to `ItemInitHandle`.
    void Init();

protected:
    explicit RingList(Flow flow) : CellList(flow, 1) {}

    virtual bool IsCell(const SceneObject&) const { return true; }
    virtual void OnReset(Lane&) {}
    void Reset(int count, float roomBefore, float roomBehind);
    void OnPrepared() override;
};

class VerticalLoopScrollNew final : public RingList {
public:
    VerticalLoopScrollNew() : RingList(Flow::Down) {}

    void ReSetScroll(int count) { Reset(count, 0, 0); }
};

/// The cells of a ring list as scripts get them: a copy of its ring, which the list takes back whole when given it.
class CellRing final : public Shared {
public:
    LoopLink<std::shared_ptr<LoopScrollItem>> link;
};

/// Grows upwards. Its cells are the children named "template...", and a cell that moves is renamed for its data index.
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

    /// The cells from the bottom up. Given back, they show the same rows in their new order.
    std::shared_ptr<CellRing> ItemLink() const;
    void SetItemLink(const std::shared_ptr<CellRing>& cells);

private:
    void OnPrepared() override;
    bool IsCell(const SceneObject& child) const override { return child.name.starts_with("template"); }
    void OnReset(Lane& lane) override;
    void OnScrolled(Vector2 position) override;
    void OnRecycled(Lane& lane, bool forward) override;
};

}  // namespace tamrel

#pragma once

#include "base/event.h"
#include "engine/ui/lists/virtual_list.h"

namespace tamrel {

class Scroller;

/// The component that makes an object a cell of a scroller.
class ScrollerCell : public UIComponent {};

/// A component that tells a scroller what to show.
class ScrollerDelegate : public Component {
public:
    /// Once for each new cell, before it is first handed out.
    virtual void InitItem(ScrollerCell& cell) = 0;
    virtual int GetNumberOfCells(Scroller* scroller) = 0;
    virtual float GetCellViewSize(Scroller* scroller, int dataIndex) = 0;

    /// Takes a cell from `Scroller::GetCellView` and fills it.
    virtual ScrollerCell& GetCellView(Scroller& scroller, int dataIndex) = 0;
};

/// A list whose delegate knows the size of every cell beforehand.
class Scroller final : public VirtualList {
public:
    Ref<ScrollerDelegate> delegate;
    Event<ScrollerCell&> cellCreated, cellReused;

    /// Asks for the count, the sizes and the cells in view again. The position runs from 0 at the start to 1.
    void ReloadData(float normalizedPosition);

    ScrollerCell& GetCellView(ScrollerCell& model);

private:
    SceneObject* Provide(int index) override;
    float Measure(int index, SceneObject&) override { return LengthOf(index); }
};

}  // namespace tamrel

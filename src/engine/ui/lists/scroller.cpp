/*
 * Feeds the base list from a delegate. ReloadData collects the count and all sizes before it
 * touches the list; later the base calls Provide, the delegate answers through GetCellView, and
 * that takes a pooled or cloned cell.
 */
#include "engine/ui/lists/scroller.h"

namespace tamrel {

void Scroller::ReloadData(float normalizedPosition) {
    if (!delegate) throw Error("\"{}\" has no delegate", Owner().Path());
    std::vector<float> sizes(CheckedCount(delegate->GetNumberOfCells(this)));
    for (int index = 0; index < std::ssize(sizes); ++index) sizes[index] = delegate->GetCellViewSize(this, index);
    // The delegate's calls above may have destroyed this list.
    if (Alive()) Reload(std::move(sizes), normalizedPosition);
}

ScrollerCell& Scroller::GetCellView(ScrollerCell& model) {
    bool isNew = false;
    ScrollerCell& cell = *Ref(TakeItem(model.Owner(), isNew).GetComponent<ScrollerCell>());
    // A clone starts with the template's own position and rotation, so both are reset before
    // InitItem sees it. A reused cell skips this.
    if (isNew) {
        cell.GetRectTransform().SetAnchoredPosition3D({});
        cell.GetTransform().SetLocalRotation({});
        if (delegate) delegate->InitItem(cell);
    }
    (isNew ? cellCreated : cellReused).Raise(cell);
    return cell;
}

SceneObject* Scroller::Provide(int index) {
    return delegate ? &delegate->GetCellView(*this, index).Owner() : nullptr;
}

}  // namespace tamrel

/*
 * Plans the draws of a canvas: Make walks the items from back to front, PlaceFor picks a batch for
 * each, and Add records its clipped box for later overlap tests. Items that their clip hides
 * entirely get batch -1.
 */
#include "engine/ui/canvas/batch_plan.h"

#include <algorithm>

namespace tamrel {

void BatchPlan::Make(std::span<CanvasItem> items) {
    count = 0;
    for (CanvasItem& item : items) {
        const Box shown = item.reach.Within(item.state.clip);
        item.batch = shown.Empty() ? -1 : static_cast<int>(PlaceFor(item.state, shown));
        if (item.batch >= 0) batches[item.batch].Add(static_cast<int>(&item - items.data()), shown);
    }
}

size_t BatchPlan::PlaceFor(const DrawState& state, const Box& box) {
    size_t place = count;
    for (size_t index = count; index-- > 0;) {
        const Batch& batch = batches[index];
        // This test comes before the overlap test, since an item may cover members of its own
        // batch: it is added after them.
        if (batch.state == state) {
            // Nothing before a full batch of this state had room for it, or little did.
            if (batch.members.size() == kMostItems) break;
            place = index;
        }
        // Going further back would put the item behind something it covers.
        if (batch.Overlaps(box)) break;
    }
    if (place < count) return place;

    // Batches left from an earlier plan are emptied and used again.
    Batch& fresh = count < batches.size() ? batches[count] : batches.emplace_back();
    fresh.state = state;
    fresh.all = {};
    fresh.members.clear();
    fresh.runs.clear();
    fresh.each.clear();
    return count++;
}

void BatchPlan::Batch::Add(int item, const Box& box) {
    if (members.size() % kRunLength == 0) runs.emplace_back();
    members.push_back(item);
    all.Add(box);
    runs.back().Add(box);
    each.push_back(box);
}

bool BatchPlan::Batch::Overlaps(const Box& box) const {
    // Three levels of boxes, from coarse to exact: the batch, runs of 16, single items.
    if (!all.Overlaps(box)) return false;
    for (size_t run = 0; run < runs.size(); ++run) {
        if (!runs[run].Overlaps(box)) continue;
        for (size_t index = run * kRunLength; index < std::min((run + 1) * kRunLength, each.size()); ++index)
            if (each[index].Overlaps(box)) return true;
    }
    return false;
}

}  // namespace tamrel

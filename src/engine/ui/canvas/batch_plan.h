#pragma once

#include <span>

#include "engine/ui/canvas/canvas_item.h"

namespace tamrel {

/// Sorts items into as few draws as it can without changing the picture: an item may join an earlier draw of its state,
/// as long as it overlaps nothing that it would jump behind.
class BatchPlan {
public:
    /// A change to one item rebuilds its whole batch. The limit keeps that cost the same on a canvas of any size.
    static constexpr size_t kMostItems = 128;

    /// Sets each item's `batch`.
    void Make(std::span<CanvasItem> items);

    size_t Size() const { return count; }
    const std::vector<int>& Members(size_t batch) const { return batches[batch].members; }

private:
    /// Neighbours in a batch are mostly neighbours on the screen, so one box around a run rules most of it out.
    static constexpr size_t kRunLength = 16;

    struct Batch {
        DrawState state;
        std::vector<int> members;
        Box all;
        std::vector<Box> runs, each;

        void Add(int item, const Box& box);
        bool Overlaps(const Box& box) const;
    };

    size_t PlaceFor(const DrawState& state, const Box& box);

    std::vector<Batch> batches;  ///< Those past `count` are kept for their memory.
    size_t count = 0;
};

}  // namespace tamrel

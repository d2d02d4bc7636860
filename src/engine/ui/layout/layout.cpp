/*
 * Marking an object queues the topmost group whose layout may depend on it, and a flush later
 * works through that queue in rounds. One root is laid out in two full passes, width and then
 * height, so heights can be measured against settled widths. In each pass sizes are fitted from
 * the leaves up, then children are arranged from the root down. The queue is a shared service,
 * which also remembers the root in progress.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/layout/layout_group.h"

namespace tamrel {
namespace {

/// Layouts that keep disturbing each other go on in the next frame.
constexpr int kMostRounds = 16;

// `current` is the root being laid out, which may not queue itself again through the sizes it
// sets.
struct LayoutQueue {
    std::vector<Ref<const SceneObject>> waiting;
    const SceneObject* current = nullptr;
};

/// Inner rectangles first, since a group that does not control its children's sizes goes by what they are.
void FitTree(const SceneObject& object, Axis axis) {
    // An object without a running controller ends the descent, and controllers further below are
    // roots of their own.
    if (!FindRunning<LayoutController>(object)) return;
    for (size_t index = 0; index < object.Children().size(); ++index) FitTree(*object.Children()[index], axis);
    ForEachRunning<LayoutController>(object, [&](LayoutController& controller) { controller.FitSelf(axis); });
}

// Parents go first here, since a nested group divides the room that its parent has just given it.
void ArrangeTree(const SceneObject& object, Axis axis) {
    if (!FindRunning<LayoutController>(object)) return;
    ForEachRunning<LayoutController>(object, [&](LayoutController& controller) { controller.ArrangeChildren(axis); });
    for (size_t index = 0; index < object.Children().size(); ++index) ArrangeTree(*object.Children()[index], axis);
}

}  // namespace

SizeWish MeasureObject(const SceneObject& object, Axis axis) {
    SizeWish wish{0, 0, 0};
    ForEachRunning<SizeSource>(object, [&](SizeSource& source) {
        const SizeWish own = source.Measure(axis);
        wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred),
                std::max(wish.flexible, own.flexible)};
    });
    if (const LayoutItem* item = FindRunning<LayoutItem>(object)) {
        if (item->minSize[axis] >= 0) wish.min = item->minSize[axis];
        if (item->preferredSize[axis] >= 0) wish.preferred = item->preferredSize[axis];
        if (item->flexibleSize[axis] >= 0) wish.flexible = item->flexibleSize[axis];
    }
    // With a minimum of 50 and a preferred size of 30, the preferred size becomes 50, so growth
    // from one to the other is never negative.
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

void MarkLayoutDirty(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent() && FindRunning<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (!FindRunning<LayoutController>(*root)) return;
    Service<CanvasSystem>();  // It is what flushes the queue.
    LayoutQueue& queue = Service<LayoutQueue>();
    // This catches just repeats in a row; `FlushLayout` removes the others.
    if (root != queue.current && (queue.waiting.empty() || queue.waiting.back() != root))
        queue.waiting.emplace_back(root);
}

void LayOutNow(const SceneObject& object) {
    LayoutQueue& queue = Service<LayoutQueue>();
    // The outer root is put back at the end, so that a layout may run inside another.
    const SceneObject* outer = std::exchange(queue.current, &object);
    object.GetTransform().Guard([&] {
        for (Axis axis : {kHorizontal, kVertical}) {
            FitTree(object, axis);
            ArrangeTree(object, axis);
        }
    });
    queue.current = outer;
}

void FlushLayout() {
    LayoutQueue& queue = Service<LayoutQueue>();
    for (int round = 0; round < kMostRounds && !queue.waiting.empty(); ++round) {
        std::vector<const SceneObject*> roots(queue.waiting.begin(), queue.waiting.end());
        // Emptied before any work, so that marks made during this round wait for the next.
        queue.waiting.clear();
        std::erase(roots, nullptr);
        // Sorting by id brings duplicates together for `unique`. Nulls must be gone by then, as
        // the projection reads each object.
        std::ranges::sort(roots, {}, &Object::Id);
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (const SceneObject* root : roots)
            if (root->Alive()) LayOutNow(*root);
    }
}

void LayoutComponent::OnEnable() {
    GetRectTransform();
    MarkDirty();
}

void SizeFitter::FitSelf(Axis axis) {
    const FitMode mode = axis == kHorizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Free) return;
    const SizeWish wish = MeasureObject(Owner(), axis);
    GetRectTransform().SetLength(axis, mode == FitMode::Min ? wish.min : wish.preferred);
}

}  // namespace tamrel

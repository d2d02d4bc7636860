/*
 * Shows the items in view and pools the rest. Scrolling, the late tick and Refresh all lead to
 * Update, which runs Arrange: it recycles, applies a waiting jump, lets Fill drop and add items at
 * both ends, and has Place set the rectangles. `shown` holds consecutive indexes from `first`.
 * Callbacks may ask for changes at any step, so requests are left in `stale` and `jump`, and the
 * steps stop early once Interrupted says so.
 */
#include "engine/ui/lists/virtual_list.h"

#include "base/scope_exit.h"
#include "engine/object/bind.h"
#include "engine/ui/controls/scroll_view.h"

namespace tamrel {
namespace {

/// Items without a length would all be in view at once.
float WithSpacing(float length, float spacing) {
    // A length of 40 with a spacing of -50 gives 1, not -10. Lengths above zero keep the starts
    // rising, which the search in IndexAt relies on, and one NaN or infinity would spoil every sum
    // it enters.
    return std::isfinite(length + spacing) ? std::max(length + spacing, 1.0f) : 1;
}

}  // namespace

SceneObject* VirtualList::ShownItem(int position) const {
    return position >= 0 && position < ShownCount() ? shown[position].object.Get() : nullptr;
}

// Callers use this before they allocate, so an absurd count fails with a clear error. A negative
// count means an empty list.
int VirtualList::CheckedCount(int count) const {
    if (count > kMostItems) throw Error("\"{}\" holds at most {} items, got {}", Owner().Path(), kMostItems, count);
    return std::max(count, 0);
}

void VirtualList::Connect() {
    if (scroll && content) return;
    ScrollView* found = Owner().GetComponent<ScrollView>();
    if (!found || !found->content) throw Error("\"{}\" needs a ScrollView with a content", Owner().Path());
    scroll = found;
    content = found->content;
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->onValueChanged.AddOnce(Bind(this, &VirtualList::OnScrolled));
    // With the pivot on the starting edge, content grows away from the start, and its anchored
    // position gives the scrolled distance directly.
    content->SetPivot(horizontal ? Vector2(0, content->Pivot().y) : Vector2(content->Pivot().x, 1));
    content->SetSpan(ListAxis(), 0, 0);
}

void VirtualList::Reload(std::vector<float> itemLengths, std::optional<float> normalizedPosition) {
    Connect();
    for (float& length : itemLengths) length = WithSpacing(length, spacing);
    // LengthOf and EndOf subtract this copy, not the setting, because the sums hold the spacing of
    // this moment. A later change of `spacing` would otherwise mix two values.
    appliedSpacing = spacing;
    lengths.Assign(std::move(itemLengths));
    if (normalizedPosition) {
        jump.reset();
        scroll->StopMovement();
        // The position rests on lengths that may still be guesses. With 600 to scroll, 0.5 gives
        // 300 and 1.5 gives 600; negative values and NaN give 0.
        ScrollTo(*normalizedPosition > 0 ? FurthestScroll() * std::min(*normalizedPosition, 1.0f) : 0);
    }
    Refresh();
}

void VirtualList::MoveToIndex(int index, float offset) {
    if (!scroll || !std::isfinite(offset)) return;
    scroll->StopMovement();
    // The index is clamped only when Arrange uses it, as the count may have changed by then. A
    // later call replaces a waiting jump.
    jump = {index, offset};
    Refresh();
}

void VirtualList::Refresh() {
    // During an update the call below returns at once, but the flag stops the running pass and
    // makes Update arrange again.
    stale = true;
    Update();
}

float VirtualList::FirstShownOffset() const {
    return content && first < Count() ? float(StartOf(first) - Scrolled()) : 0;
}

double VirtualList::ViewLength() const {
    return scroll->Viewport().Size()[ListAxis()];
}

double VirtualList::Scrolled() const {
    // Scrolling on moves the content left, to negative x, or up, to positive y.
    return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

void VirtualList::ScrollTo(double place) {
    Vector2 position = content->AnchoredPosition();
    position[ListAxis()] = float(horizontal ? -place : place);
    content->SetAnchoredPosition(position);
}

float VirtualList::NormalizedPosition() const {
    // Content that fits the view gives 0 instead of a division by zero. While the content is
    // pulled past an end, the result lies outside 0 to 1.
    return scroll && content && FurthestScroll() > 0 ? float(Scrolled() / FurthestScroll()) : 0;
}

/// Items change their size by themselves, as when a text is set.
void VirtualList::LateTick(const Frame&) {
    Update();
}

void VirtualList::Update() {
    if (updating || !scroll || !content) return;
    updating = true;
    // Runs on a throw as well; a flag left set would block every later update.
    const ScopeExit done([this] { updating = false; });
    Arrange();
    // Once more for what a callback has asked for. One that asks every time gets no further than this in a frame.
    if (stale && Alive() && content) Arrange();
    // Only now, since most idle items are taken again at once.
    for (size_t index = 0; index < idle.size(); ++index)
        if (SceneObject* object = idle[index].object) object->SetActive(false);
}

void VirtualList::Arrange() {
    // Cleared first, so that if the flag is set later in this pass, a callback has asked for
    // something new.
    const bool restart = std::exchange(stale, false);
    if (restart)
        for (const Shown& item : std::exchange(shown, {})) Recycle(item);
    if (Interrupted()) return;
    // If the pass stopped above, the jump is still waiting for the next one. An empty list drops
    // it.
    if (const std::optional<Jump> to = std::exchange(jump, std::nullopt); to && Count() > 0) {
        first = std::clamp(to->index, 0, Count() - 1);
        // A start of 500 and an offset of 20 scroll to 480. Showing this item before its
        // neighbours anchors it, since Show makes up for wrong guesses above it.
        ScrollTo(StartOf(first) - to->offset);
        Show(first);
    } else if (restart) {
        ScrollTo(std::min(Scrolled(), FurthestScroll()));
    }
    if (Interrupted()) return;
    // Taken before Fill changes the lengths. Content that is being pulled past an end is left to
    // the scroll view unless this is a restart; the half unit allows for rounding.
    const bool overstretched = Scrolled() < 0 || float(Scrolled()) > float(FurthestScroll()) + 0.5f;
    Fill();
    if (Interrupted()) return;
    // Where the end is, is known only now that the items near it have been measured.
    const double inside = std::clamp(Scrolled(), 0.0, FurthestScroll());
    // The content keeps its position as floats, so the comparison is made in float; in double, a
    // rounded end would look different on every pass.
    if ((restart || !overstretched) && float(inside) != Scrolled()) {
        ScrollTo(inside);
        Fill();
    }
    if (!Interrupted()) Place();
}

void VirtualList::Fill() {
    // Lengths are brought up to date first, because the tests below decide by them who is still in
    // view.
    for (size_t position = 0; position < shown.size() && !Interrupted(); ++position) Remeasure(shown[position]);
    while (!Interrupted() && !shown.empty()) {
        const bool above = EndOf(first) <= Scrolled();
        if (!above && StartOf(shown.back().index) < Scrolled() + ViewLength()) break;
        const Shown gone = above ? shown.front() : shown.back();
        above ? shown.pop_front() : shown.pop_back();
        // Adds 1 only when the item was taken from the front.
        first += above;
        Recycle(gone);
    }
    // The spacing is added to skip an item of which only the gap behind it is in view. With
    // lengths of 100, spacing 10 and no padding, a scroll of 105 looks up 115 and finds item 1, as
    // item 0 ended at 100.
    if (!Interrupted() && shown.empty()) first = lengths.IndexAt(Scrolled() - paddingStart + appliedSpacing);
    while (!Interrupted() && first > 0 && EndOf(first - 1) > Scrolled()) Show(first - 1);
    for (int next = first + ShownCount(); !Interrupted() && next < Count(); ++next) {
        // `next` equals `first` only when nothing is shown. Beyond the end the lookup gives the
        // last item, which the second test keeps from being shown out of view.
        if (StartOf(next) >= Scrolled() + ViewLength() || (next == first && EndOf(next) <= Scrolled())) break;
        Show(next);
    }
}

void VirtualList::Show(int index) {
    SceneObject* object = nullptr;
    Guard([&] { object = Provide(index); });
    // Of the objects taken during Provide, the returned one is shown and the others go back to
    // idle. Null still gets an entry, so that positions and indexes stay in step.
    Shown item{{}, index};
    for (const Item& taken : lent)
        if (object && taken.object == object)
            item = {taken, index};
        else
            idle.push_back(taken);
    lent.clear();

    const bool before = index < first;
    before ? shown.push_front(item) : shown.push_back(item);
    first = shown.front().index;
    // The item is already in `shown`, so the next pass can recycle it.
    if (Interrupted()) return;
    // If an item above was taken for 40 and measures 55, the scroll grows by 15.
    const float expected = lengths.All()[index];
    Remeasure(item);
    // What is in view stays where it is when the item above turns out longer or shorter.
    if (before && !Interrupted()) ScrollTo(Scrolled() + lengths.All()[index] - expected);
}

void VirtualList::Remeasure(const Shown& item) {
    // An entry without an object keeps the length it had.
    if (item.object) lengths.Set(item.index, WithSpacing(Measure(item.index, *item.object), appliedSpacing));
}

void VirtualList::Recycle(const Shown& item) {
    if (!item.object || !Alive()) return;
    Guard([&] { OnRecycle(item.index, *item.object); });
    // It stays active for now, so an item taken again in the same update is not switched off and
    // on.
    idle.push_back(item);
}

void VirtualList::Place() {
    const Axis axis = ListAxis();
    if (content->Size()[axis] != float(TotalLength())) content->SetLength(axis, float(TotalLength()));
    // Starts advance with the spacing and rectangles go without it: lengths of 100 and spacing 10
    // give starts 0, 110, 220, each 100 long. Only a changed start or length reaches the
    // rectangle.
    double start = StartOf(std::min(first, Count()));
    for (Shown& item : shown) {
        RectTransform* rect = item.object ? RectTransform::Of(*item.object) : nullptr;
        if (rect && Change(item.placed, Vector2(start, LengthOf(item.index))))
            rect->SetSpan(axis, item.placed.x, item.placed.y);
        start += lengths.All()[item.index];
    }
}

SceneObject& VirtualList::TakeItem(SceneObject& model, bool& isNew) {
    if (!updating) throw Error("\"{}\" hands out items only while it is asking for one", Owner().Path());
    // Idle objects may have been destroyed from outside, and the search below must not hand one
    // out.
    std::erase_if(idle, [](const Item& item) { return !item.object; });
    const auto found = std::ranges::find_if(idle, [&](const Item& item) { return item.model == &model; });
    isNew = found == idle.end();
    SceneObject& object = isNew ? SceneObject::Clone(model, &*content) : *found->object;
    if (!isNew) idle.erase(found);
    // Show looks here for the template that the returned object belongs to, which later decides
    // who may reuse it.
    lent.push_back({object, model});
    object.SetActive(true);
    return object;
}

}  // namespace tamrel

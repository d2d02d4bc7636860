/*
 * Groups turn the wishes of their children into places along one axis at a time. Measuring reports
 * what the children need plus the padding, and arranging divides the room that the group really
 * has. Both start from the same member list, so an object left out of one is left out of the
 * other. A line adds lengths up along its direction and takes the largest across it, while a grid
 * derives everything from its count of columns and rows.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

namespace tamrel {
namespace {

/// 0 at the left or top, 1 at the right or bottom.
float FractionOf(Placement placement, Axis axis) {
    // The enumerators run row by row, three to a row. `Right` is 5, so 5 % 3 = 2 gives 1 across,
    // and 5 / 3 = 1 gives 0.5 down.
    const int place = static_cast<int>(placement);
    return static_cast<float>(axis == kHorizontal ? place % 3 : place / 3) / 2;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Owner().Children()) {
        const LayoutItem* item = FindRunning<LayoutItem>(*child);
        RectTransform* rect = RectTransform::Of(*child);
        if (rect && child->ActiveInHierarchy() && !(item && item->ignoreLayout)) members.push_back(rect);
    }
    return members;
}

// With a left padding of 10, a room of 200 and a centred length of 80, this is 10 + 120 * 0.5 =
// 70. A length beyond the room makes the difference negative, so centred content sticks out
// equally on both sides.
float LayoutGroup::AlignedInset(Axis axis, float length) const {
    return padding.Before(axis) + (Room(axis) - length) * FractionOf(alignment, axis);
}

std::vector<SizeWish> LineLayout::WishesOf(const std::vector<RectTransform*>& members, Axis axis) const {
    std::vector<SizeWish> wishes;
    for (const RectTransform* child : members) {
        const float own = child->Size()[axis];
        // A child that is not controlled has its present size as minimum and preferred size, so it
        // is never counted as able to shrink.
        SizeWish& wish =
            wishes.emplace_back(Controls(axis) ? MeasureObject(child->Owner(), axis) : SizeWish{own, own, 0});
        if (axis == kHorizontal ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    }
    return wishes;
}

SizeWish LineLayout::Combine(const std::vector<SizeWish>& wishes, Axis axis) const {
    const bool along = axis == direction;
    // Three children have two gaps. The check for none matters because the unsigned size minus one
    // would wrap around.
    const float gaps = along && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    SizeWish all{gaps, gaps, 0};
    for (const SizeWish& wish : wishes)
        all = {join(all.min, wish.min), join(all.preferred, wish.preferred), join(all.flexible, wish.flexible)};
    return all;
}

SizeWish LineLayout::Measure(Axis axis) {
    const SizeWish all = Combine(WishesOf(Members(), axis), axis);
    return {all.min + padding.Total(axis), all.preferred + padding.Total(axis), all.flexible};
}

void LineLayout::ArrangeChildren(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const std::vector<SizeWish> wishes = WishesOf(members, axis);
    const float room = Room(axis);
    if (axis != direction) {
        for (size_t index = 0; index < members.size(); ++index) {
            const SizeWish& wish = wishes[index];
            // Across the line, a flexible child fills the room and others stop at it, but the
            // minimum wins: a minimum of 120 in a room of 100 stays 120.
            const float length = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
            Put(*members[index], axis, AlignedInset(axis, length), length);
        }
        return;
    }
    // All get their minimum, then grow alike towards their preferred size, and then share what is left.
    const SizeWish all = Combine(wishes, axis);
    // Two children with a minimum of 50 and a preferred size of 100, in a room of 150 without
    // spacing, grow by (150 - 100) / 100 = 0.5 to 75 each. Equal sums would divide by zero and
    // leave nothing to grow.
    const float growth =
        all.preferred > all.min ? std::clamp((room - all.min) / (all.preferred - all.min), 0.0f, 1.0f) : 0;
    const float spare = std::max(room - all.preferred, 0.0f);
    const float share = all.flexible > 0 ? spare / all.flexible : 0;
    // Flexible children use up the spare room, so the line then starts right at the padding.
    // Otherwise the line is aligned as one block.
    float inset = AlignedInset(axis, all.flexible > 0 ? room : room - spare);
    for (size_t index = 0; index < members.size(); ++index) {
        const SizeWish& wish = wishes[index];
        const float length = wish.min + (wish.preferred - wish.min) * growth + wish.flexible * share;
        Put(*members[index], axis, inset, length);
        inset += length + spacing;
    }
}

// `room` is the child's slot. A child that keeps its own size of 60 in a slot of 100 is aligned
// within it, 20 further in when centred.
void LineLayout::Put(RectTransform& child, Axis axis, float inset, float room) const {
    const float length = Controls(axis) ? room : child.Size()[axis];
    child.SetSpan(axis, inset + (room - length) * FractionOf(alignment, axis), length);
}

glm::ivec2 GridLayout::Shape(int count) const {
    if (fillAxis != kHorizontal && fillAxis != kVertical) throw Error("there is no axis {}", int(fillAxis));
    if (count == 0) return {0, 0};
    const Axis fixed = columns > 0 ? kHorizontal : rows > 0 ? kVertical : fillAxis;
    int wanted = columns > 0 ? columns : rows;
    if (wanted <= 0) {
        constexpr float kSlack = 0.001f;
        // A line of n cells has n - 1 gaps, so one spacing is added before dividing: (320 + 10) /
        // (100 + 10) = 3 cells. The slack keeps rounding from losing a cell that fits exactly.
        const float fitting = (Room(fixed) + spacing[fixed] + kSlack) / (cellSize[fixed] + spacing[fixed]);
        // Limited to the count before the cast, since a quotient too large for an int, or
        // infinite, must not be converted.
        wanted = fitting >= 1 ? static_cast<int>(std::min(fitting, static_cast<float>(count))) : 1;
    }
    glm::ivec2 shape;
    shape[fixed] = std::min(wanted, count);
    // Division rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    shape[1 - fixed] = (count + shape[fixed] - 1) / shape[fixed];
    return shape;
}

float GridLayout::Extent(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

SizeWish GridLayout::Measure(Axis axis) {
    const int cells = Shape(static_cast<int>(Members().size()))[axis];
    // A line that may wrap needs room for one cell at least, but prefers as many as fit at the
    // group's present size.
    const bool wraps = columns <= 0 && rows <= 0 && axis == fillAxis;
    return {Extent(axis, wraps ? std::min(cells, 1) : cells) + padding.Total(axis),
            Extent(axis, cells) + padding.Total(axis)};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const glm::ivec2 shape = Shape(static_cast<int>(members.size()));
    const float first = AlignedInset(axis, Extent(axis, shape[axis]));
    int index = 0;
    for (RectTransform* child : members) {
        // Filling rows of 3, the child at index 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1.
        const int cell = axis == fillAxis ? index % shape[fillAxis] : index / shape[fillAxis];
        child->SetSpan(axis, first + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

}  // namespace tamrel

#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/ui/layout/layout.h"

namespace tamrel {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Before(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }

    bool operator==(const Padding&) const = default;
};

enum class Placement { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places its active children, from the left and from the top.
class LayoutGroup : public LayoutComponent, public SizeSource, public LayoutController {
public:
    Padding padding;
    Placement alignment = Placement::TopLeft;  ///< Where the children go when they leave room.

protected:
    std::vector<RectTransform*> Members() const;

    /// The length inside the padding.
    float Room(Axis axis) const { return GetRectTransform().Size()[axis] - padding.Total(axis); }

    /// How far from the left or top edge something of this length starts.
    float AlignedInset(Axis axis, float length) const;
};

/// Puts its children one after the other.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    /// Whether children get the size that they wish for, or keep their own.
    bool controlWidth = false, controlHeight = false;

    /// Whether every child takes a share of spare room, as if it were flexible.
    bool expandWidth = false, expandHeight = false;

    SizeWish Measure(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    void ArrangeChildren(Axis axis) override;

    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    std::vector<SizeWish> WishesOf(const std::vector<RectTransform*>& members, Axis axis) const;
    SizeWish Combine(const std::vector<SizeWish>& wishes, Axis axis) const;
    void Put(RectTransform& child, Axis axis, float inset, float room) const;

    Axis direction;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kVertical) {}
};

/// Puts its children into cells of one size.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;
    Axis fillAxis = kHorizontal;  ///< Horizontal fills a row before it starts the next.

    /// A fixed number of columns, or else of rows. With neither, a line holds as many cells as fit.
    int columns = 0, rows = 0;

    SizeWish Measure(Axis axis) override;

private:
    void ArrangeChildren(Axis axis) override;

    /// The columns and rows that this many cells take.
    glm::ivec2 Shape(int count) const;
    float Extent(Axis axis, int cells) const;
};

}  // namespace tamrel

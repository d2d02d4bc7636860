/*
 * Describes the rectangle and layout classes to a registry, under the names by which their
 * settings, properties and methods are reached. Layout settings are tied to `MarkDirty`, so that
 * changing one queues a new layout, whereas those of the rectangle go through setters that already
 * end in `Apply`. Fields shared by several layouts are registered once, on the class that declares
 * them. Base classes come before the classes that name them as their base.
 */
#include "engine/ui/types.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/settings.h"

namespace tamrel {
namespace {

constexpr Scripts kOpen = Scripts::ReadWrite;

// Copies the fixed array into a vector, keeping the order of the corners: bottom left, top left,
// top right, bottom right.
std::vector<Vector3> WorldCorners(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners.begin(), corners.end()};
}

// The offsets, the anchored position and the size delta are views of the same two stored vectors,
// so a later setting overrides an earlier one. Each offset setter keeps the opposite offset: from
// the defaults, an `offsetMin` of 10 gives a delta of 40 at position 30, and an `offsetMax` of 90
// then gives 80 at 50. `size` is derived from the delta too, and `rect` has no setter.
void RegisterRectTransform(Registry& types) {
    using R = RectTransform;
    // Settings apply in this order, so that offsets are measured from the anchors and pivot that come with them.
    types.Component<R, Transform>("RectTransform")
        .Setting("anchorMin", &R::AnchorMin, &R::SetAnchorMin, kOpen)
        .Setting("anchorMax", &R::AnchorMax, &R::SetAnchorMax, kOpen)
        .Setting("pivot", &R::Pivot, &R::SetPivot, kOpen)
        .Setting("offsetMin", &R::OffsetMin, &R::SetOffsetMin, kOpen)
        .Setting("offsetMax", &R::OffsetMax, &R::SetOffsetMax, kOpen)
        .Setting("anchoredPosition", &R::AnchoredPosition, &R::SetAnchoredPosition, kOpen)
        .Setting("sizeDelta", &R::SizeDelta, &R::SetSizeDelta, kOpen)
        .Property("anchoredPosition3D", &R::AnchoredPosition3D, &R::SetAnchoredPosition3D)
        .Property("size", &R::Size, &R::SetSize)
        .Property("rect", &R::LocalRect)
        .Method("Stretch", &R::Stretch)
        .Method("WorldCorners", &WorldCorners)
        .Method("BoundsIn", &R::BoundsIn, "space")
        .Method("ScreenToLocal", &R::ScreenToLocal, "point", "camera")
        .Method("ContainsScreenPoint", &R::ContainsScreenPoint, "point", "camera")
        .Method("AnchoredMoveTo", &R::AnchoredMoveTo, "position", "seconds")
        .Method("LayOutNow", [](const R& rect) { LayOutNow(rect.Owner()); })
        .Function("WorldToScreen", &WorldToScreen, "point", "camera");
}

// `T` is deduced from the builder and from the field, and the two must agree. A field can
// therefore be added only to the class that declares it, not through a derived one. `T` also needs
// a `MarkDirty`, which these classes inherit from `LayoutComponent`.
template <class T, class Value>
void AddSetting(TypeBuilder<T>& type, const char* name, Value T::*field) {
    AddWatchedSetting(type, name, field, &T::MarkDirty);
}

void RegisterSizing(Registry& types) {
    auto item = types.Component<LayoutItem, UIComponent>("LayoutItem");
    // Marking starts at the item's own object and climbs to the groups above, which then gather
    // their members anew with or without it.
    AddSetting(item, "ignoreLayout", &LayoutItem::ignoreLayout);
    AddSetting(item, "minSize", &LayoutItem::minSize);
    AddSetting(item, "preferredSize", &LayoutItem::preferredSize);
    AddSetting(item, "flexibleSize", &LayoutItem::flexibleSize);

    types.Enum<FitMode>("FitMode", {{"Free", FitMode::Free}, {"Min", FitMode::Min}, {"Preferred", FitMode::Preferred}});
    auto fitter = types.Component<SizeFitter, UIComponent>("SizeFitter");
    AddSetting(fitter, "horizontalFit", &SizeFitter::horizontalFit);
    AddSetting(fitter, "verticalFit", &SizeFitter::verticalFit);
}

void RegisterGroups(Registry& types) {
    using enum Placement;
    // `FractionOf` computes with the numeric values of these enumerators, so their order in the
    // enum matters, while the order of this list does not affect it.
    types.Enum<Placement>("Placement", {{"TopLeft", TopLeft},
                                        {"Top", Top},
                                        {"TopRight", TopRight},
                                        {"Left", Left},
                                        {"Center", Center},
                                        {"Right", Right},
                                        {"BottomLeft", BottomLeft},
                                        {"Bottom", Bottom},
                                        {"BottomRight", BottomRight}});
    // The values double as vector indices, 0 for x and 1 for y.
    types.Enum<Axis>("Axis", {{"Horizontal", kHorizontal}, {"Vertical", kVertical}});
    // A plain record has no `MarkDirty`, so its fields are not watched here; the group's `padding`
    // setting below is.
    types.Record<Padding>("Padding")
        .Setting("left", &Padding::left, kOpen)
        .Setting("right", &Padding::right, kOpen)
        .Setting("top", &Padding::top, kOpen)
        .Setting("bottom", &Padding::bottom, kOpen);

    // `LayoutGroup` leaves `Measure` pure, so no object of the class itself can exist. It is
    // registered as a base that carries the common settings.
    auto group = types.Class<LayoutGroup, UIComponent>("LayoutGroup");
    AddSetting(group, "padding", &LayoutGroup::padding);
    AddSetting(group, "alignment", &LayoutGroup::alignment);

    // The constructor is protected and takes the direction, so lines are created as one of the two
    // classes below, which differ in nothing else.
    auto line = types.Class<LineLayout, LayoutGroup>("LineLayout");
    AddSetting(line, "spacing", &LineLayout::spacing);
    AddSetting(line, "controlWidth", &LineLayout::controlWidth);
    AddSetting(line, "controlHeight", &LineLayout::controlHeight);
    AddSetting(line, "expandWidth", &LineLayout::expandWidth);
    AddSetting(line, "expandHeight", &LineLayout::expandHeight);
    types.Component<HorizontalLayout, LineLayout>("HorizontalLayout");
    types.Component<VerticalLayout, LineLayout>("VerticalLayout");

    auto grid = types.Component<GridLayout, LayoutGroup>("GridLayout");
    AddSetting(grid, "cellSize", &GridLayout::cellSize);
    AddSetting(grid, "spacing", &GridLayout::spacing);
    // `Shape` throws when this holds anything but the two axes, before using it as an index.
    AddSetting(grid, "fillAxis", &GridLayout::fillAxis);
    // A positive `columns` wins over `rows`. When neither is positive, the count follows from the
    // room along `fillAxis`.
    AddSetting(grid, "columns", &GridLayout::columns);
    AddSetting(grid, "rows", &GridLayout::rows);
}

}  // namespace

void RegisterLayoutTypes(Registry& types) {
    RegisterRectTransform(types);
    // Reading this property can change the object, since the getter adds a rectangle transform
    // where there is none.
    types.Class<UIComponent, Component>("UIComponent").Property("rectTransform", &UIComponent::GetRectTransform);
    RegisterSizing(types);
    RegisterGroups(types);
}

}  // namespace tamrel

/*
 * Describes the list classes to the type registry: their names, base classes, settings, properties
 * and methods. VirtualList comes first, and ListView and Scroller name it as their base, so what
 * they share is listed once. The strings after a method name its parameters in C++ order.
 */
#include "engine/ui/types.h"

#include "engine/object/type_builder.h"
#include "engine/ui/lists/list_view.h"
#include "engine/ui/lists/scroller.h"

namespace tamrel {

void RegisterListTypes(Registry& types) {
    constexpr Scripts kOpen = Scripts::ReadWrite;
    // VirtualList and ScrollerDelegate have pure virtual methods and cannot be created themselves,
    // so they go through Class; the concrete types go through Component. `horizontal` is read-only
    // to scripts because Connect applies it to the scroll view and the pivot only when it
    // connects. New padding counts from the next update, but new spacing waits for the next
    // Reload.
    types.Class<VirtualList, UIComponent>("VirtualList")
        .Setting("horizontal", &VirtualList::horizontal, Scripts::ReadOnly)
        .Setting("spacing", &VirtualList::spacing, kOpen)
        .Setting("paddingStart", &VirtualList::paddingStart, kOpen)
        .Setting("paddingEnd", &VirtualList::paddingEnd, kOpen)
        .Property("count", &VirtualList::Count)
        .Property("shownCount", &VirtualList::ShownCount)
        .Property("firstShownIndex", &VirtualList::FirstShownIndex)
        .Property("normalizedPosition", &VirtualList::NormalizedPosition)
        .Method("ShownItem", &VirtualList::ShownItem, "position")
        .Method("MoveToIndex", &VirtualList::MoveToIndex, "index", "offset")
        .Method("Refresh", &VirtualList::Refresh);

    // NewItem works only while the list is updating, which in practice means inside the provider
    // given to Init; at other times TakeItem throws.
    types.Component<ListView, VirtualList>("ListView")
        .Setting("templates", &ListView::templates, kOpen)
        .Property("RemoveByIndex", &ListView::RemoveByIndex)
        .Method("Init", &ListView::Init, "count", "provider")
        .Method("SetCount", &ListView::SetCount, "count", "resetPosition")
        .Method("Reset", &ListView::Reset, "resetPosition")
        .Method("RefreshFrom", &ListView::RefreshFrom, "firstIndex")
        .Method("NewItem", &ListView::NewItem, "templateName");

    types.Component<ScrollerCell, UIComponent>("ScrollerCell");
    types.Class<ScrollerDelegate, Component>("ScrollerDelegate")
        .Method("InitItem", &ScrollerDelegate::InitItem, "cell")
        .Method("GetNumberOfCells", &ScrollerDelegate::GetNumberOfCells, "scroller")
        .Method("GetCellViewSize", &ScrollerDelegate::GetCellViewSize, "scroller", "dataIndex")
        .Method("GetCellView", &ScrollerDelegate::GetCellView, "scroller", "dataIndex");
    // Scripts see the parameter of GetCellView as "template", a word that C++ reserves and the
    // method itself therefore cannot use.
    types.Component<Scroller, VirtualList>("Scroller")
        .Setting("delegate", &Scroller::delegate, kOpen)
        .Property("cellCreated", &Scroller::cellCreated, Scripts::ReadOnly)
        .Property("cellReused", &Scroller::cellReused, Scripts::ReadOnly)
        .Method("ReloadData", &Scroller::ReloadData, "normalizedPosition")
        .Method("GetCellView", &Scroller::GetCellView, "template");
}

}  // namespace tamrel

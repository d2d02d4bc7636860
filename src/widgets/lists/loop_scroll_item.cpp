/*
 * Numbers a group's cells for the data, and shows or hides a cell by its object's active state and
 * a group by its scale.
 */
#include "widgets/lists/loop_scroll_item.h"

#include "core/bridges/ui_bridging.h"

namespace tamrel {

LuaTable LoopScrollItem::GetLuaTable() const {
    auto* bridge = sceneObject ? sceneObject->GetComponent<UIBridingClass>() : nullptr;
    return bridge ? bridge->GetLuaTable() : LuaTable();
}

void LoopScrollItem::SetShown(bool shown) {
    if (sceneObject) sceneObject->SetActive(shown);
}

void CellGroup::SetDataIndex(int to, int stride) {
    index = to;
    // In pages of 3 groups with 2 cells each, group 5 has `page` 1 and `across` 1, giving 8 and
    // 11.
    const int64_t page = (to - 1) / stride, across = (to - 1) % stride;
    for (int64_t along = 0; along < std::ssize(items); ++along)
        items[along]->dataIndex = static_cast<int>((page * std::ssize(items) + along) * stride + across + 1);
}

void CellGroup::SetShown(bool shown) {
    if (rect) rect->SetLocalScale(Vector3(shown ? 1 : 0));
}

}  // namespace tamrel

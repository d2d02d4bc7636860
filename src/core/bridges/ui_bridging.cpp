#include "core/bridges/ui_bridging.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

void UIBridgingWindow::SetUIParent(Transform* tf) {
    if (!tf && defaultParent) tf = defaultParent();
    if (!tf) throw Error("the window \"{}\" was given no parent, and there is no UI root", Owner().Path());
    GetTransform().SetParent(tf, false);
}

void UIBridgingWindow::CreateChild() {
    const auto uiChild = luaTable.Get<LuaTable>("uiChild");
    if (!uiChild) throw Error("the table of the window \"{}\" has no table \"uiChild\"", Owner().Path());
    for (size_t i = 0; i < childNameList.size(); ++i) LinkChild(i, uiChild);
    for (size_t i = 0; i < child.size(); ++i) {
        UIBridgingChild& part = ChildAt(i);
        part.SetLuaTable(part.NewTable(false));
    }
}

UIBridgingChild& UIBridgingWindow::ChildAt(size_t index) const {
    if (index >= child.size() || !child[index] || index >= childNameList.size())
        throw Error("the window \"{}\" needs both a child and a name at position {}", Owner().Path(), index);
    return *child[index];
}

void UIBridgingWindow::LinkChild(size_t index, const LuaTable& uiChild) {
    const std::string& name = childNameList[index];
    const LuaTable table = ChildAt(index).NewTable(true);
    if (!table) throw Error("the child \"{}\" of the window \"{}\" has no Lua class", name, Owner().Path());
    luaTable.RawSet(name, table);
    uiChild.RawSet(name, table);
    table.RawSet("__ParentNode", luaTable);
}

void UIBridgingWindow::LuaTableFinish() {
    canvas = Owner().GetComponent<Canvas>();
    rect = RectTransform::Of(Owner());
    canvasGroup = Owner().GetComponent<CanvasGroup>();
    if (!rect) throw Error("the window \"{}\" has no RectTransform", Owner().Path());

    rect->Stretch();
    if (rect->LocalScale() == Vector3(0)) rect->SetLocalScale(Vector3(1));
    luaTable.RawSet("_canvas", canvas);
    luaTable.RawSet("_rect", rect);
    luaTable.RawSet("_canvasGroup", canvasGroup);
}

void UIBridgingWindow::OnDelete() {
    // A child that never woke hears nothing of its own destruction. One that did must not hear of it twice.
    for (const Ref<UIBridgingChild>& part : std::exchange(child, {})) {
        UIBridgingChild* hidden = part && !part->IsShown() ? part.Get() : nullptr;
        if (!hidden) continue;
        hidden->CallFuncLua("ClearMySelf");
        hidden->ClearTable();
    }
}

}  // namespace tamrel

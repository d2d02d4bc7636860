#include "core/bridges/types.h"

#include "core/bridges/binding_event.h"
#include "core/bridges/bridging_rich_text.h"
#include "core/bridges/ui_bridging.h"
#include "engine/object/type_builder.h"
#include "engine/ui/graphics/rich_label.h"

namespace tamrel {
namespace {

template <class Bridge>
TypeBuilder<Bridge> RegisterBridge(Registry& types, std::string_view name) {
    return types.Component<Bridge>(name)
        .Setting("luaFileName", &Bridge::luaFileName)
        .Method("GetLuaTable", &Bridge::GetLuaTable)
        .Method("GetSceneObjectHashCode", &Bridge::GetSceneObjectHashCode)
        .Method("SetPosAndParent", &Bridge::SetPosAndParent, "pos", "type", "tf", "worldPositionStays", "ResetNull");
}

void RegisterBridgingClass(Registry& types) {
    types.Record<OutletInfo>("OutletInfo")
        .Setting("Name", &OutletInfo::Name)
        .Setting("componentType", &OutletInfo::componentType)
        .Setting("Object", &OutletInfo::Object);

    void (BridgingClass::*changeAnimation)(std::string_view) = &BridgingClass::ChangeAnimation;
    void (BridgingClass::*changeAnimationAt)(std::string_view, float, bool) = &BridgingClass::ChangeAnimation;
    RegisterBridge<BridgingClass>(types, "BridgingClass")
        .Setting("FillByObjectName", &BridgingClass::FillByObjectName)
        .Setting("OutletInfos", &BridgingClass::OutletInfos)
        .Method("CreateLuaTable", &BridgingClass::CreateLuaTable, "fileNamePath")
        .Method("NewTable", &BridgingClass::NewTable, "isNamePath")
        .Method("SetLuaTable", &BridgingClass::SetLuaTable, "table")
        .Method("ClearTable", &BridgingClass::ClearTable)
        .Method("SetTopPos", &BridgingClass::SetTopPos)
        .Method("PutSceneObject", &BridgingClass::PutSceneObject, "resetPos")
        .Method("SetEffectMode", &BridgingClass::SetEffectMode, "type")
        .Method("ChangeSpriteController", &BridgingClass::ChangeSpriteController)
        .Method("ChangeModelShader", &BridgingClass::ChangeModelShader, "name", "templateName")
        .Method("EnableShadow", &BridgingClass::EnableShadow, "enable", "type")
        .Method("SetMaterialColor", &BridgingClass::SetMaterialColor, "name", "color", "type")
        .Method("SetMaterialFloat", &BridgingClass::SetMaterialFloat, "name", "f", "type")
        .Method("SetEnableKeyword", &BridgingClass::SetEnableKeyword, "name", "enable", "type")
        .Method("ResetPropertyColorDefault", &BridgingClass::ResetPropertyColorDefault, "name", "type")
        .Method("ResetPropertyFloatDefault", &BridgingClass::ResetPropertyFloatDefault, "name", "type")
        .Method("SortingOrderChange", &BridgingClass::SortingOrderChange, "sortingOrder")
        .Method("LayerChange", &BridgingClass::LayerChange, "layer")
        .Method("ChangeAnimation", changeAnimation, "name")
        .Method("ChangeAnimation", changeAnimationAt, "name", "norTime", "isloopAnim")
        .Method("SetSortingOrder", &BridgingClass::SetSortingOrder, "order")
        .Method("SetSpeedRate", &BridgingClass::SetSpeedRate, "rate")
        .Method("SetLoop", &BridgingClass::SetLoop, "isLoop")
        .Method("SetFloat", &BridgingClass::SetFloat, "name", "param")
        .Method("GetNormalizedTime", &BridgingClass::GetNormalizedTime)
        .Method("GetchildNode", &BridgingClass::GetchildNode);
    types.Component<BillBoardBridgingClass, BridgingClass>("BillBoardBridgingClass");
}

void RegisterUIBridges(Registry& types) {
    types.Component<UIBridingClass, BridgingClass>("UIBridingClass");
    types.Component<UIBridgingChild, UIBridingClass>("UIBridgingChild").Setting("window", &UIBridgingChild::window);
    types.Component<UIBridgingWindow, UIBridingClass>("UIBridgingWindow")
        .Setting("child", &UIBridgingWindow::child)
        .Setting("childNameList", &UIBridgingWindow::childNameList)
        .Method("CreateChild", &UIBridgingWindow::CreateChild)
        .Method("SetUIParent", &UIBridgingWindow::SetUIParent, "tf");

    types.Component<BridgingRichText, BridgingLuaFile>("BridgingRichText")
        .Setting("text", &BridgingRichText::text, Scripts::ReadWrite)
        .Method("SetText", &BridgingRichText::SetText, "value")
        .Method("SetTextFormat", &BridgingRichText::SetTextFormat, "format", "value");

    types.Component<BindingEvent>("BindingEvent")
        .Setting("window", &BindingEvent::window, Scripts::ReadWrite)
        .Setting("luaFuncName", &BindingEvent::luaFuncName, Scripts::ReadWrite)
        .Setting("_params", &BindingEvent::_params, Scripts::ReadWrite)
        .Setting("luaPlayAudioFuncName", &BindingEvent::luaPlayAudioFuncName, Scripts::ReadWrite)
        .Setting("_audioid", &BindingEvent::_audioid, Scripts::ReadWrite);
}

}  // namespace

void RegisterBridgeTypes(Registry& types) {
    RegisterBridgingClass(types);
    RegisterBridge<BridgingLuaFile>(types, "BridgingLuaFile");
    RegisterUIBridges(types);
}

}  // namespace tamrel

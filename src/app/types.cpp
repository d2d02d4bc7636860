/*
 * Describes the app's own components to the registry: their names, their base types, and the
 * fields and functions that can be reached by name. RegisterAppTypes is the way in and hands the
 * larger groups to the three functions above it. The strings repeat the C++ names but are not tied
 * to them by the compiler, so a renamed member needs its string looked at too, including odd
 * spellings such as "obj_stroage".
 */
#include "app/types.h"

#include "app/app_startup.h"
#include "app/game_start.h"
#include "app/windows/animation_forwarders.h"
#include "app/windows/debug_console.h"
#include "app/windows/night_backdrop.h"
#include "app/windows/ui_agreement.h"
#include "app/windows/ui_loading.h"
#include "app/windows/ui_loading_temp.h"
#include "engine/object/type_builder.h"

namespace tamrel {
namespace {

// The strings after a function name its parameters in the order of the C++ ones: SetProgress has
// four and _SetProgress three. A changed parameter list in the class needs the same change here.
// Three settings, bg_image, tip and tip_content, ask for Scripts::ReadWrite; the others keep the
// builder's default.
void RegisterStartUpWindow(Registry& types) {
    using W = UILoadingTemp;
    // The second template argument is the C++ base class, here Graphic; the window below names
    // none.
    types.Component<NightBackdrop, Graphic>("NightBackdrop").HiddenFromScripts();
    types.Component<W>("UILoadingTemp")
        .Setting("wnd", &W::wnd)
        .Setting("txt_des", &W::txt_des)
        .Setting("txt_progress", &W::txt_progress)
        .Setting("txt_version", &W::txt_version)
        .Setting("slider", &W::slider)
        .Setting("slider_fill", &W::slider_fill)
        .Setting("bg_image", &W::bg_image, Scripts::ReadWrite)
        .Setting("backdrop", &W::backdrop)
        .Setting("tip", &W::tip, Scripts::ReadWrite)
        .Setting("tip_content", &W::tip_content, Scripts::ReadWrite)
        .Setting("btn_confirm", &W::btn_confirm)
        .Setting("btn_close", &W::btn_close)
        .Setting("btn_big", &W::btn_big)
        .Function("SetProgress", &W::SetProgress, "title", "content", "progress", "showSlider")
        .Function("ShowTip", &W::ShowTip, "content", "showCancel", "callBack", "cancel")
        .Function("Clear", &W::Clear)
        .Function("LoadObj", &W::LoadObj)
        .Method("_SetProgress", &W::_SetProgress, "title", "content", "progress")
        .Method("_SetSliderActive", &W::_SetSliderActive, "active")
        .Method("OnConfirmClick", &W::OnConfirmClick)
        .Method("OnCancelClick", &W::OnCancelClick)
        .Method("CloseTip", &W::CloseTip)
        .Method("OnSocketException", &W::OnSocketException, "errorCode")
        .Method("OnBigButtonClick", &W::OnBigButtonClick);
}

void RegisterPanels(Registry& types) {
    types.Component<UILoading>("UILoading")
        .Setting("txt_des", &UILoading::txt_des)
        .Setting("txt_progress", &UILoading::txt_progress)
        .Function("SetProgress", &UILoading::SetProgress, "titleStr", "contentStr")
        .Function("SetActive", &UILoading::SetActive, "active");
    // HiddenFromScripts does not replace the settings. UIAgreement::Awake tests txt_content for
    // null but uses the four buttons directly, so whatever holds this component has to fill them
    // in.
    types.Component<UIAgreement>("UIAgreement")
        .HiddenFromScripts()
        .Setting("txt_content", &UIAgreement::txt_content)
        .Setting("btn_agree", &UIAgreement::btn_agree)
        .Setting("btn_disagree", &UIAgreement::btn_disagree)
        .Setting("btn_back", &UIAgreement::btn_back)
        .Setting("btn_quit", &UIAgreement::btn_quit)
        .Setting("obj_phone", &UIAgreement::obj_phone)
        .Setting("obj_stroage", &UIAgreement::obj_stroage)
        .Setting("obj_camera", &UIAgreement::obj_camera)
        .Setting("tipPanel", &UIAgreement::tipPanel);
    // DebugConsole uses all eight of these references without a test, the three buttons as early
    // as Awake.
    types.Component<DebugConsole>("DebugConsole")
        .HiddenFromScripts()
        .Setting("panel", &DebugConsole::panel)
        .Setting("lines", &DebugConsole::lines)
        .Setting("badge", &DebugConsole::badge)
        .Setting("levelLabel", &DebugConsole::levelLabel)
        .Setting("search", &DebugConsole::search)
        .Setting("toggleButton", &DebugConsole::toggleButton)
        .Setting("levelButton", &DebugConsole::levelButton)
        .Setting("clearButton", &DebugConsole::clearButton);
}

void RegisterForwarders(Registry& types) {
    // The base must be registered before the three types that name it below. ShowMsg is listed
    // once, here: it is virtual, so a call through this pointer still reaches the override in
    // UILoading_Anim, which leaves out the owner.
    types.Class<AnimationForwarder, Component>("AnimationForwarder")
        .Property("self", &AnimationForwarder::self)
        .Method("SetTable", &AnimationForwarder::SetTable, "table")
        .Method("ShowMsg", &AnimationForwarder::ShowMsg, "event");
    types.Component<UILoading_Anim, AnimationForwarder>("UILoading_Anim");
    types.Component<Nanzhanshi_Anim, AnimationForwarder>("Nanzhanshi_Anim");
    types.Component<Nvzhanshi_Anim, AnimationForwarder>("Nvzhanshi_Anim");
}

}  // namespace

void RegisterAppTypes(Registry& types) {
    types.Component<GameStart>("GameStart").HiddenFromScripts().Setting("video", &GameStart::video);
    types.Component<APPStartup>("APPStartup").HiddenFromScripts();
    RegisterStartUpWindow(types);
    RegisterPanels(types);
    RegisterForwarders(types);
}

}  // namespace tamrel

/*
 * Drives one window through static calls that make it on demand: cloning the template leads to
 * Awake, which sets _ins, and the statics then work through that reference. A tip parks its two
 * callbacks in the window, and either button closes the tip before running its own. A lost
 * network, noticed by polling in Tick or through a socket event, ends in the same tip, and
 * confirming that one restarts the game.
 */
#include "app/windows/ui_loading_temp.h"

#include "core/config/app_config.h"
#include "core/config/log_mode.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/messager.h"
#include "engine/assets/built_in.h"
#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "world/big_world.h"

namespace tamrel {
namespace {

constexpr int kSocketExceptionEvent = 10000;
constexpr int kOperationAborted = 995;
constexpr int kTapsForLogMode = 20;

NetworkReachability Reachability() {
    return MobileUtility::GetInternetReachability("getInternetType");
}

}  // namespace

void UILoadingTemp::LoadObj() {
    SceneObject::Clone(BuiltIn<SceneObject>("templates/progress_g"));
}

UILoadingTemp& UILoadingTemp::Window() {
    // Needs Awake to have run by the time LoadObj returns, because _ins is dereferenced straight
    // afterwards.
    if (!_ins) LoadObj();
    return *_ins;
}

void UILoadingTemp::SetProgress(std::string_view title, std::string_view content, float progress, bool showSlider) {
    Window()._SetSliderActive(showSlider);
    Window()._SetProgress(title, content, progress);
}

void UILoadingTemp::_SetProgress(std::string_view title, std::string_view content, float progress) {
    wnd->SetActive(true);
    txt_des->SetText(std::string(title));
    txt_progress->SetText(std::string(content));
    slider_fill->SetFillAmount(progress);
}

void UILoadingTemp::_SetSliderActive(bool active) {
    slider->SetActive(active);
}

void UILoadingTemp::Clear() {
    if (!_ins) return LoadObj();
    _ins->wnd->SetActive(false);
}

void UILoadingTemp::ShowTip(std::string content, bool showCancel, Action callBack, Action cancel) {
    UILoadingTemp& window = Window();
    window.tip->SetActive(true);
    window.tip_content->SetText(std::move(content));
    window.confirmAction = std::move(callBack);
    window.cancelAction = std::move(cancel);
    window.btn_close->Owner().SetActive(showCancel);
}

void UILoadingTemp::CloseTip() {
    tip->SetActive(false);
}

void UILoadingTemp::Answer(const Action& outcome) {
    // Closing comes first because the outcome may open a tip of its own, as declining to quit can;
    // closing afterwards would hide that new tip. The new tip may also overwrite the member that
    // outcome refers to, which Callback allows for by holding its body during the call.
    CloseTip();
    if (outcome) outcome();
}

void UILoadingTemp::ShowQuitTip() {
    const auto quit = [] { Engine::Current().Quit(0); };
    const auto stay = [] {
        // The quit question may have replaced a network tip. WatchNetwork reports only changes, so
        // it would not bring that tip back while the network stays away.
        if (Reachability() == NetworkReachability::NotReachable) CheakNetState();
    };
    ShowTip("确定退出游戏?", true, quit, stay);
}

void UILoadingTemp::CheakNetState() {
    ShowTip("网络异常,请检查网络设置,确认返回登录", false, &BackToLogin, {});
}

void UILoadingTemp::BackToLogin() {
    SetProgress("返回登录", "", 0, false);
    EngineMainThreadDispatcher::Delay(&BigWorld::RestartGame, 0.5f);
}

void UILoadingTemp::OnSocketException(int errorCode) {
    // Socket errors raise the tip only while the progress panel is up; after Clear they pass
    // without one.
    if (wnd->ActiveSelf() && errorCode != kOperationAborted) CheakNetState();
}

void UILoadingTemp::OnBigButtonClick() {
    // The count stops at 20: the twentieth tap passes both tests, and the next fails the first, so
    // the counter cannot grow further.
    if (clickCount < kTapsForLogMode && ++clickCount == kTapsForLogMode) ShowVersion(LogMode::Toggle(false));
}

void UILoadingTemp::Awake() {
    Owner().KeepAcrossScenes();
    _ins = this;
    Messager::AddListenerInt(kSocketExceptionEvent, Bind(this, &UILoadingTemp::OnSocketException));
    btn_confirm->onClick.Add(Bind(this, &UILoadingTemp::OnConfirmClick));
    btn_close->onClick.Add(Bind(this, &UILoadingTemp::OnCancelClick));
    btn_big->onClick.Add(Bind(this, &UILoadingTemp::OnBigButtonClick));
    ShowVersion(AppConfig::logenable);
    ShowBackground();
}

void UILoadingTemp::ShowVersion(bool logMode) {
    if (txt_version) txt_version->SetText(MobileUtility::Call<"GetAPPVersion">() + (logMode ? "." : ""));
}

void UILoadingTemp::ShowBackground() {
    bg_image->LoadTexture(fmt::format("Loading/loading_{}.png", Random::Integer(1, 3)));
    bg_image->SetEnabled(bg_image->GetTexture() != nullptr);
    backdrop->SetActive(!bg_image->Enabled());
}

void UILoadingTemp::Tick(const Frame&) {
    // Escape is handled even when the panel is hidden, whereas the network is watched only while
    // it shows.
    if (Service<Device>().input.WasPressed(Key::Escape)) ShowQuitTip();
    if (wnd->ActiveSelf()) WatchNetwork();
}

void UILoadingTemp::WatchNetwork() {
    const NetworkReachability now = Reachability();
    // The new state is stored before the comparison, so one loss gives one tip rather than one a
    // frame. As netState starts at LocalNetwork, being offline at the first check counts as a
    // change.
    if (std::exchange(netState, now) != now && now == NetworkReachability::NotReachable) CheakNetState();
}

}  // namespace tamrel

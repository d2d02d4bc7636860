/*
 * Carries the client into its scripts by a chain of callbacks, in which each answer starts the
 * next step. `Start` reads the local configuration and `CheakUpdate` fetches the remote one;
 * `O_completed`, `DecideUpdate` and `UpdateResources` then lead through the updates to
 * `StartupLua`. From there on, frames and app events go to the root table in `gameAppLua`. The
 * steps that run on an answer test `IsRestarting` first, since a soft restart may have begun while
 * they waited.
 */
#include "app/app_startup.h"

#include "app/windows/start_failure.h"
#include "app/windows/ui_loading_temp.h"
#include "base/interrupt.h"
#include "base/limits.h"
#include "core/config/app_config.h"
#include "core/config/config.h"
#include "core/config/log_mode.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/game_root.h"
#include "core/helpers/tool.h"
#include "core/loger.h"
#include "core/lua/chunk_loader.h"
#include "core/lua/lua_table_extend.h"
#include "core/lua/my_lua_client.h"
#include "core/timed_step.h"
#include "engine/assets/built_in.h"
#include "engine/host/host.h"
#include "engine/io/http_client.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "formats/version_text.h"
#include "net_platform/sdk/sdk_root.h"
#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/update/app_package_update.h"
#include "resources/update/my_down_load_file_info_mgr.h"
#include "resources/update/my_download.h"
#include "resources/update/packet_down_load_mgr.h"
#include "widgets/adapters/screen_adapter.h"
#include "world/big_world.h"
#include "world/tiles/fu_gu_map.h"

namespace tamrel {
namespace {

constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// Used by the retry in `O_completed`: requests that fail because the client is ending must not be
// sent again.
bool IsQuitting() {
    return Engine::Current().ExitCode() || Interrupted();
}

/// Once a soft restart has begun, the start-up of the game that is going carries nothing on: answers that arrive for
/// it would fill the configuration that the next one reads afresh.
bool IsRestarting() {
    return BigWorld::ResetValue;
}

}  // namespace

void APPStartup::Awake() {
    scriptStart.begun = true;
    // The instance of the game before a soft restart goes before this one takes its place, so that
    // two of them do not drive the scripts.
    Destroy(Instance);
    Destroy(Owner().GetComponent<FuGuMap>());
    Instance = this;
}

void APPStartup::Start() {
    // Ends the soft restart. While this is true, `IsRestarting` makes the chain drop its answers,
    // so it must be false before `CheakUpdate` asks.
    BigWorld::ResetValue = false;
    Loger::Init(Service<Host>().Folders().persistentData + "/log.l", true, {});
    GameRoot::Setup(&GetTransform());
    Service<Device>().KeepScreenOn(true);
    ChunkLoader::beZip = true;
    Config::InitPath();
    EngineMainThreadDispatcher::Create();
    // The scene may still be there after a soft restart, and is then not made twice.
    if (!Service<Scenes>().Find("1")) Service<Scenes>().Create("1");

    AppConfig::GetConfigINI(fmt::format("{}/{}", Config::streamingAssetsPath, AppConfig::configFileName));
    // Has to come from the local file, as it says where the remote configuration is.
    editorUrl = AppConfig::GetConfigByKey("CONFIG_URL");
    LogInfo("------------------------{}------------------------------", editorUrl);
    const HostValue bridge = Share(SDKRoot::Instance());
    MobileUtility::CallFunction1("SDKInit", {&bridge, 1});
    CheakUpdate();
}

void APPStartup::CheakUpdate() {
    // A late request must not bring the window back over a running game.
    if (!hasRemoteConfig) UILoadingTemp::SetProgress("版本检查", "", 0.1f, true);
    const std::string url = fmt::format("{}?v={}", editorUrl, Tool::MinuteStamp());
    const HttpRequest request{.url = url, .stallTimeout = Limits::Current().stallSeconds};
    // The component may be destroyed before the answer arrives, so the callback tests `self` and
    // otherwise ignores the answer. `url` is copied because the local variable is gone by then.
    Service<HttpClient>().Get(request, [url, self = Ref(this)](const HttpResponse& response) {
        if (self) self->Guard([&] { self->O_completed(url, response); });
    });
}

void APPStartup::O_completed(const std::string& url, const HttpResponse& response) {
    if (IsRestarting()) return;
    if (!response.Succeeded()) {
        LogError("{}+错误或者不存在+{}", url, response.error);
        // Once a copy has been read, another would be thrown away.
        if (!IsQuitting() && !hasRemoteConfig) CheakUpdate();
        return;
    }
    // Several requests can be under way, as a permission result sends another. `exchange` sets the
    // flag and gives its old value: the first good answer finds false and goes on, a later one
    // finds true and stops here. So one component runs the updates only once.
    if (std::exchange(hasRemoteConfig, true)) return LogInfo("the remote configuration has been read already");
    AppConfig::ReadConfigByString(response.body);
    UILoadingTemp::SetProgress("引擎版本检查", "", 0, true);
    MyDownLoadFileInfoMgr::DownLoadSoLibs(Owner(), Bind(this, &APPStartup::DecideUpdate));
}

void APPStartup::DecideUpdate() {
    if (IsRestarting()) return;
    // These values are read from the remote configuration, so they cannot be set any earlier in
    // the chain.
    AppConfig::ServerUrl = AppConfig::GetConfigByKey("ANDROID_Server_URL");
    AppConfig::isDecrypt = AppConfig::GetConfigByKey("isDecrypt");
    if (AppConfig::IsRelease() || LogMode::ShowsConsole()) CreateDebugConsole();
    AppConfig::AppstoreID = AppConfig::GetConfigByKey("APPSTOREID");

    const std::string installed = MobileUtility::Call<"GetAPPVersion">();
    const AppPackageUpdate::Package package{.url = AppConfig::GetConfigByKey("ANDROID_ApK_URL"),
                                            .md5 = AppConfig::GetConfigByKey("ANDROID_ApK_MD5"),
                                            .version = AppConfig::GetConfigByKey("ANDROID_VERSION")};
    // An equal or lower version in the configuration goes straight on to the resources. Only a
    // higher one leads to the package update, and once that has begun, this chain ends here.
    if (ParseVersion("ANDROID_VERSION", package.version) <= ParseVersion("the app's version", installed))
        UpdateResources();
    else if (AppPackageUpdate::Begin(Owner(), package))
        return;
    LogInfo("{}  <-->{}", installed, package.version);
}

void APPStartup::UpdateResources() {
    // Curl's global set-up must come before its first transfer, so it precedes the updater's
    // start.
    MyDownload::CurlGlobalInit();
    PacketDownLoadMgr& updater = PacketDownLoadMgr::Instance();
    updater.LoadLocal();
    const auto onChecked = [] { UILoadingTemp::SetProgress("版本检查完成", "版本检查", 0.1f, true); };
    updater.StartDownLoad(Bind(this, &APPStartup::OnVersionCheakFinish),
                          AppConfig::GetConfigByKey("ANDROID_CDN_VERSION"), AppConfig::GetConfigByKey("ANDROID_CDN"),
                          onChecked, true);
}

// Runs when the updater has finished, so that the pools, the bundles and the scripts start from
// the updated files.
void APPStartup::OnVersionCheakFinish() {
    if (IsRestarting()) return;
    EnginePoolMgr::Init();
    AssetBundleMgr::Instance().DepsAB();
    StartupLua();
}

// `failure` keeps the first of three possible errors: that of "Main.lua", a missing root table, or
// an exception on the way to or in "StartUp". Later ones are only logged, as they may well follow
// from the first.
void APPStartup::StartupLua() {
    // An error in "Main.lua" stops only the host's own start: the root table is made all the same.
    std::string failure = Owner().AddComponent<MyLuaClient>().mainFailure;
    try {
        const std::string missing = MakeRootTable();
        if (!missing.empty()) LogError("{}", missing);
        if (failure.empty()) failure = missing;
        CallStartUp();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        if (failure.empty()) failure = error.what();
    }
    if (failure.empty()) return;
    // `scriptStart` is shared by all starts of a run, so the failure of an earlier one is not
    // replaced after a soft restart.
    if (scriptStart.failure.empty()) scriptStart.failure = failure;
    // Nothing else on the screen would say why the game does not go on.
    Guarded([&] { ShowStartFailure(failure); });
}

/// Gives why there is no root table, or nothing.
std::string APPStartup::MakeRootTable() {
    // There is a machine by now because `StartupLua` has just added the `MyLuaClient` component.
    const LuaMachine& lua = MyLuaClient::Machine();
    lua.DoFile("Mgr/GameApp");
    const LuaTable gameApp = lua.FindTable("GameApp");
    if (!gameApp) return "Mgr/GameApp has made no table \"GameApp\"";
    const auto make = gameApp.Get<LuaFunction>("new");
    if (!make) return "Mgr/GameApp has made a table \"GameApp\" without a function \"new\"";
    // The table is passed as the first argument, which is what `GameApp:new()` means in Lua.
    Timed("GameApp.init 耗时-->", [&] { gameAppLua = make.Call<LuaTable>(gameApp); });
    if (!gameAppLua) return "Mgr/GameApp's GameApp:new() has given no table";
    // Both fields must be in place before "StartUp" runs. A raw write puts them into the object
    // itself, past any `__newindex` of its metatable.
    gameAppLua.RawSet(MyConstDataName::TRANSFORM, GetTransform());
    gameAppLua.RawSet(MyConstDataName::SCENEOBJECT, Owner());
    return "";
}

void APPStartup::CallStartUp() {
    // Assigned on both outcomes, so that a true from the game before a soft restart does not
    // remain when there is no table.
    scriptStart.reached = static_cast<bool>(gameAppLua);
    if (scriptStart.reached) {
        LogInfo("\"StartUp\" runs in frame {}", CurrentFrame().number);
        // Set before the call, so that replayed input counts from the very frame in which
        // "StartUp" runs.
        Service<Device>().ReachReplayMark(kStartUpMark);
    }
    Timed("运行StartUp耗时-->", [] { LuaTableExtend::CallSelf(gameAppLua, "StartUp"); });
}

// The reference is static, so a console that has survived a soft restart is kept and no second one
// is made. The guard lets the start go on without a console if making it fails.
void APPStartup::CreateDebugConsole() {
    Guarded([] {
        const std::string path = fmt::format("templates/{}", LogMode::kConsoleTemplate);
        if (!debugConsoleGO) debugConsoleGO = SceneObject::Clone(BuiltIn<SceneObject>(path));
        AppConfig::logenable = true;
    });
}

void APPStartup::onRequestPermissionsResult(std::string_view resultCode) {
    if (resultCode == "100") CheakUpdate();
}

void APPStartup::RequestPermission() {
    // Stays false if the query itself fails, and the start then goes on as though the permission
    // were granted.
    bool mustAsk = false;
    Guard([&] { mustAsk = !Service<Host>().HasPermission(kStoragePermission); });
    return mustAsk ? ShowPermissionPanel() : CheakUpdate();
}

void APPStartup::ShowPermissionPanel() {
    // The start-up window is drawn over the canvas, and would hide the panel.
    if (UILoadingTemp::_ins) UILoadingTemp::Clear();
    // If the panel cannot be made, nobody can answer it and the start would wait for ever, so it
    // goes on without.
    if (!Guarded([] { SceneObject::Clone(BuiltIn<SceneObject>("templates/agreement"), GameRoot::Canvas); }))
        CheakUpdate();
}

void APPStartup::RestartGame() {
    LuaTableExtend::CallSelf(gameAppLua, "RestartGame");
}

void APPStartup::RestartSelectRole() {
    LuaTableExtend::CallSelf(gameAppLua, "RestartSelectRole");
}

void APPStartup::Tick(const Frame&) {
    // Guarded by itself, so that an error in the scripts' tick does not keep the scene information
    // and the SDK from their turn in this frame.
    Guard([] { LuaTableExtend::CallSelf(gameAppLua, "OnTick", 0); });
    BigWorld::Instance().ClearSceneInfo();
    SDKRoot::Instance().Update();
}

void APPStartup::LateTick(const Frame&) {
    const ScreenOrientation now = Service<Device>().Orientation();
    // `exchange` stores the new orientation and gives the old one, so each change is reported
    // once. The field begins as `LandscapeLeft`: a device that starts in another position is
    // reported in the first frame.
    if (std::exchange(orientation, now) != now) ScreenAdapter::OnOrientationChange();
}

void APPStartup::OnFocus(bool hasFocus) {
    LuaTableExtend::CallSelf(gameAppLua, "OnApplicationFocus", hasFocus);
}

void APPStartup::OnPause(bool isPaused) {
    // The scripts hear of a pause as "OnApplicationQuit" with a flag, true on leaving and false on
    // coming back, while `OnQuit` passes none. The guard lets the orientation be checked even if
    // the scripts fail.
    Guard([&] { LuaTableExtend::CallSelf(gameAppLua, "OnApplicationQuit", isPaused); });
    if (!isPaused) CheckLandScape();
}

void APPStartup::OnQuit() {
    LuaTableExtend::CallSelf(gameAppLua, "OnApplicationQuit");
}

// A screen that is not in landscape is first forced there, and only then given back to automatic
// rotation. In the reverse order it would stay locked to `LandscapeLeft`.
void APPStartup::CheckLandScape() {
    using enum ScreenOrientation;
    Device& device = Service<Device>();
    if (device.Orientation() == LandscapeLeft || device.Orientation() == LandscapeRight) return;
    device.SetOrientation(LandscapeLeft);
    device.SetOrientation(AutoRotation);
}

}  // namespace tamrel

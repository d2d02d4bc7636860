/*
 * Registers types, installs engine services and fills in static hooks, so that lower folders can
 * reach higher ones without depending on them. WireFramework runs the sequence once an engine
 * exists. The hooks that need an object look it up when they are called, so they can be set before
 * that object has been made.
 */
#include "app/wiring.h"

#include "app/app_startup.h"
#include "app/types.h"
#include "app/windows/ui_loading_temp.h"
#include "core/bridges/ui_bridging.h"
#include "core/config/deployment.h"
#include "core/types.h"
#include "devtools/types.h"
#include "engine/host/crash_reporter.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "net_platform/desktop/desktop_host.h"
#include "net_platform/screen/screen_capture.h"
#include "net_platform/sdk/sdk_android.h"
#include "net_platform/sdk/sdk_root.h"
#include "net_platform/types.h"
#include "resources/types.h"
#include "resources/update/update_progress.h"
#include "widgets/types.h"
#include "widgets/ui_root.h"
#include "world/big_world.h"
#include "world/cameras/camer_resou.h"
#include "world/types.h"

namespace tamrel {
namespace {

void ProvidePlatform(Engine& engine, const std::string& appFolder, const std::string& dataFolder) {
    // Has to come first, since the crash reporter below takes its appId from the deployment loaded
    // here.
    Deployment::Load(appFolder);
    engine.Provide(std::make_unique<CrashReporter>(dataFolder, Deployment::Current().appId));
    engine.Provide<Host>(std::make_unique<DesktopHost>(appFolder, dataFolder));
}

void ConnectCore() {
    // Gives null as long as there is no UIRoot, so the caller has to cope with having no parent.
    UIBridgingWindow::defaultParent = [] { return UIRoot::Instance ? &UIRoot::Instance->GetTransform() : nullptr; };
}

void ConnectNetPlatform() {
    // W and H are read at each call, so a later change to them is seen.
    M_ScreenCapture::recordedScreenSize = [] { return glm::ivec2(CamerResou::W, CamerResou::H); };
    SDKAndroid::checkForUpdates = [] {
        if (APPStartup::Instance) APPStartup::Instance->onRequestPermissionsResult("100");
    };
}

void ConnectResources() {
    // SetProgress is static and makes its window on demand, so no instance has to exist here.
    UpdateProgress::display = &UILoadingTemp::SetProgress;
}

void ConnectWorld() {
    BigWorld::restartHooks.leaveSdk = [](bool logOut) {
        // Logout runs while the listener is still registered; the removal follows whether or not
        // there was a logout.
        if (logOut) SDKRoot::Instance().Logout();
        SDKRoot::Instance().RemoveListener();
    };
    BigWorld::restartHooks.tellScripts = [] {
        if (APPStartup::Instance) APPStartup::Instance->RestartGame();
    };
}

}  // namespace

void RegisterFrameworkTypes(Registry& types) {
    RegisterCoreTypes(types);
    RegisterNetPlatformTypes(types);
    RegisterResourceTypes(types);
    RegisterWorldTypes(types);
    RegisterWidgetTypes(types);
    RegisterDevToolTypes(types);
    RegisterAppTypes(types);
}

void WireFramework(Engine& engine, const std::string& appFolder, const std::string& dataFolder) {
    // Types are registered before services are provided and before any hook is set.
    RegisterFrameworkTypes(engine.Types());
    ProvidePlatform(engine, appFolder, dataFolder);
    engine.Service<Scenes>().buildOrder = {"Intro", "Main"};
    ConnectCore();
    ConnectNetPlatform();
    ConnectResources();
    ConnectWorld();
}

}  // namespace tamrel

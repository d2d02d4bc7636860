#include "app/wiring.h"

#include "app/types.h"
#include "core/bridges/ui_bridging.h"
#include "core/config/deployment.h"
#include "core/types.h"
#include "engine/host/crash_reporter.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "net_platform/desktop/desktop_host.h"
#include "net_platform/types.h"
#include "widgets/types.h"
#include "widgets/ui_root.h"
#include "world/types.h"

namespace tamrel {
namespace {

void ProvidePlatform(Engine& engine, const std::string& appFolder, const std::string& dataFolder) {
    Deployment::Load(appFolder);
    engine.Provide(std::make_unique<CrashReporter>(dataFolder, Deployment::Current().appId));
    engine.Provide<Host>(std::make_unique<DesktopHost>(appFolder, dataFolder));
}

void ConnectCore() {
    UIBridgingWindow::defaultParent = [] { return UIRoot::Instance ? &UIRoot::Instance->GetTransform() : nullptr; };
}

}  // namespace

void RegisterFrameworkTypes(Registry& types) {
    RegisterCoreTypes(types);
    RegisterNetPlatformTypes(types);
    RegisterWorldTypes(types);
    RegisterWidgetTypes(types);
    RegisterAppTypes(types);
}

void WireFramework(Engine& engine, const std::string& appFolder, const std::string& dataFolder) {
    RegisterFrameworkTypes(engine.Types());
    ProvidePlatform(engine, appFolder, dataFolder);
    engine.Service<Scenes>().buildOrder = {"Intro", "Main"};
    ConnectCore();
}

}  // namespace tamrel

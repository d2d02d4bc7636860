/*
 * Assembles a usable engine in one constructor. The types are registered first, then preferences
 * and the scene reader are supplied, and then the device is connected.
 */
#include "engine/runtime/runtime.h"

#include "base/path.h"
#include "engine/animation/types.h"
#include "engine/assets/built_in.h"
#include "engine/assets/types.h"
#include "engine/io/preferences.h"
#include "engine/media/audio.h"
#include "engine/media/types.h"
#include "engine/render/types.h"
#include "engine/runtime/device_link.h"
#include "engine/scene/types.h"
#include "engine/text/types.h"
#include "engine/ui/types.h"

namespace tamrel {
namespace {

void RegisterEngineTypes(Registry& types) {
    RegisterSceneTypes(types);
    RegisterAssetTypes(types);
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterAnimationTypes(types);
    RegisterMediaTypes(types);
    RegisterUITypes(types);
    RegisterDeviceTypes(types);
}

}  // namespace

Runtime::Runtime(const Options& options) {
    RegisterEngineTypes(engine.Types());
    engine.Provide(std::make_unique<Preferences>(PathUnder(options.dataFolder, "preferences")));
    engine.Service<Scenes>().read = ReadNamedScene;
    // Opens the window, so anything added here that draws belongs after it. A headless run gets
    // neither a window nor an audio device.
    ConnectDevice(engine, options);
    if (!options.headless) engine.Service<Audio>().UseDevice();
}

}  // namespace tamrel

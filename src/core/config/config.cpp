/*
 * Takes the host's folders into `Config`'s static paths.
 */
#include "core/config/config.h"

#include "base/file.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"

namespace tamrel {

void Config::InitPath() {
    const HostFolders folders = Service<Host>().Folders();
    dataPath = folders.data;
    streamingAssetsPath = folders.streamingAssets;
    persistentDataPath = folders.persistentData;
    // `PlatformFolder()` is built from `persistentDataPath`, so the copies above must come first.
    MakeFolders(PlatformFolder());
}

}  // namespace tamrel

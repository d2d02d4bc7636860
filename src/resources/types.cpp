#include "resources/types.h"

#include "resources/audio/types.h"
#include "resources/bundles/types.h"
#include "resources/models/types.h"
#include "resources/pools/types.h"
#include "resources/update/types.h"

namespace tamrel {

void RegisterResourceTypes(Registry& types) {
    RegisterUpdateTypes(types);
    RegisterBundleHandleTypes(types);
    RegisterPoolTypes(types);
    RegisterFrameModelTypes(types);
    RegisterAudioPoolTypes(types);
}

}  // namespace tamrel

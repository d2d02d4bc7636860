#include "net_platform/types.h"

#include "net_platform/link/types.h"
#include "net_platform/screen/types.h"
#include "net_platform/sdk/types.h"
#include "net_platform/utility/types.h"

namespace tamrel {

void RegisterNetPlatformTypes(Registry& types) {
    RegisterUtilityTypes(types);
    RegisterLinkTypes(types);
    RegisterSdkTypes(types);
    RegisterScreenTypes(types);
}

}  // namespace tamrel

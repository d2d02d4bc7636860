#include "net_platform/types.h"

#include "net_platform/utility/types.h"

namespace tamrel {

void RegisterNetPlatformTypes(Registry& types) {
    RegisterUtilityTypes(types);
}

}  // namespace tamrel

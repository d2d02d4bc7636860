#include "world/types.h"

#include "world/grid/types.h"

namespace tamrel {

void RegisterWorldTypes(Registry& types) {
    RegisterGridTypes(types);
}

}  // namespace tamrel

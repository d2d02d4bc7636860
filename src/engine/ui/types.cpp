/*
 * Runs the registration steps of the UI on one registry, in a fixed order.
 */
#include "engine/ui/types.h"

namespace tamrel {

void RegisterUITypes(Registry& types) {
    RegisterLayoutTypes(types);
    RegisterCanvasTypes(types);
    RegisterGraphicTypes(types);
    RegisterEventTypes(types);
    RegisterControlTypes(types);
    RegisterListTypes(types);
}

}  // namespace tamrel

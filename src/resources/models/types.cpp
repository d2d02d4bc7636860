/*
 * Registers the model system as a component type that is hidden from scripts.
 */
#include "resources/models/types.h"

#include "engine/object/type_builder.h"
#include "resources/models/model_system.h"

namespace tamrel {

void RegisterFrameModelTypes(Registry& types) {
    types.Component<ModelSystem>("ModelSystem").HiddenFromScripts();
}

}  // namespace tamrel

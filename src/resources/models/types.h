/*
 * Declares the function that registers the model system's component type.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterFrameModelTypes(Registry& types);

}  // namespace tamrel

/*
 * Declares the call that adds the asset types to a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterAssetTypes(Registry& types);

}  // namespace tamrel

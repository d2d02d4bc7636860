/*
 * Declares the function that adds the bundle manager's type to a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterBundleHandleTypes(Registry& types);

}  // namespace tamrel

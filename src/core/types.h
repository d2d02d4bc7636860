#pragma once

namespace tamrel {

class Registry;

/// The engine's classes must be registered first.
void RegisterCoreTypes(Registry& types);

}  // namespace tamrel

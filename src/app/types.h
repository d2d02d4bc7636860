#pragma once

namespace tamrel {

class Registry;

/// The classes of every lower folder must be registered first.
void RegisterAppTypes(Registry& types);

}  // namespace tamrel

#pragma once

namespace tamrel {

class Registry;

void RegisterGridTypes(Registry& types);

/// Called by `RegisterGridTypes`.
void RegisterMovementTypes(Registry& types);

}  // namespace tamrel

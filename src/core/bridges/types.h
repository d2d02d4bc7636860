#pragma once

namespace tamrel {

class Registry;

void RegisterBridgeTypes(Registry& types);

}  // namespace tamrel

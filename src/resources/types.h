#pragma once

namespace tamrel {

class Registry;

void RegisterResourceTypes(Registry& types);

}  // namespace tamrel

#pragma once

namespace tamrel {

class Registry;

void RegisterUtilityTypes(Registry& types);

}  // namespace tamrel

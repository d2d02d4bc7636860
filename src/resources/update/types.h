#pragma once

namespace tamrel {

class Registry;

void RegisterUpdateTypes(Registry& types);

}  // namespace tamrel

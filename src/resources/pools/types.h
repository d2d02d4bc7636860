#pragma once

namespace tamrel {

class Registry;

void RegisterPoolTypes(Registry& types);

}  // namespace tamrel

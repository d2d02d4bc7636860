#pragma once

namespace tamrel {

class Registry;

void RegisterUITypes(Registry& types);

// Its steps, one for each folder.
void RegisterLayoutTypes(Registry& types);
void RegisterCanvasTypes(Registry& types);
void RegisterGraphicTypes(Registry& types);
void RegisterEventTypes(Registry& types);
void RegisterControlTypes(Registry& types);
void RegisterListTypes(Registry& types);

}  // namespace tamrel

/*
 * Declares the one function that registers the event widgets' types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterEventWidgetTypes(Registry& types);

}  // namespace tamrel

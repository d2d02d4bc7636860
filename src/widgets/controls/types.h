/*
 * Declares the entry point through which the control widgets' types reach a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterControlWidgetTypes(Registry& types);

}  // namespace tamrel

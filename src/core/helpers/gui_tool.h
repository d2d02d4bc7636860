#pragma once

namespace tamrel {

class Registry;

/// Registers `GuiTool`: flat functions that forward to the UI's widgets, for scripts alone.
void RegisterGuiTool(Registry& types);

}  // namespace tamrel

#pragma once

namespace tamrel {

/// Keeps the graphics driver that is loaded now in memory until the process ends. A driver that has been unloaded
/// leaves its statics behind as leaks, and its frames without names in reports.
void PinGraphicsDriver();

}  // namespace tamrel

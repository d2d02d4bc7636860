#pragma once

namespace tamrel {

/// Makes the process, once it has ended in good order, begin again with the same command line and the same id.
void RestartProcessOnExit();

}  // namespace tamrel

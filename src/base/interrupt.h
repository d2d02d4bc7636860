#pragma once

namespace tamrel {

/// Whether the process has been told from outside to end. Whatever blocks or retries for long looks at this.
bool Interrupted();

/// Safe in a signal handler.
void SetInterrupted(bool interrupted);

}  // namespace tamrel

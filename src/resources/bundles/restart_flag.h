#pragma once

namespace tamrel {

/// Set from a soft restart until start-up runs again. Meanwhile a bundle that finishes loading is unloaded at once.
struct RestartFlag {
    static inline bool ResetValue = false;
};

}  // namespace tamrel

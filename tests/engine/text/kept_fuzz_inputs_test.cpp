/*
 * Hands `TextFuzzEntries` to the shared macro that replays kept fuzz inputs.
 */
#include "support/kept_fuzz_inputs.h"

namespace tamrel {

TAMREL_REPLAY_KEPT_FUZZ_INPUTS(TextFuzzEntries);

}  // namespace tamrel

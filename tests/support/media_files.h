#pragma once

#include "formats/ogg_file.h"

namespace tamrel {

/// A sine wave at half the full amplitude, the same on every channel.
Waveform Tone(double seconds, double hertz = 440, int channels = 1);

}  // namespace tamrel

/*
 * Samples a sine wave at the waveform's own rate and appends each value once per channel,
 * interleaved, with peaks of 16384 out of 32767.
 */
#include "support/media_files.h"

#include <cmath>
#include <numbers>

namespace tamrel {

Waveform Tone(double seconds, double hertz, int channels) {
    Waveform tone{channels};
    for (int i = 0; i < std::lround(seconds * tone.sampleRate); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * i / tone.sampleRate;
        tone.samples.insert(tone.samples.end(), channels, static_cast<int16_t>(16384 * std::sin(phase)));
    }
    return tone;
}

}  // namespace tamrel

#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

/// Uncompressed sound. The samples of the channels alternate.
struct Waveform {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    bool operator==(const Waveform&) const = default;
};

/// Reads integer samples of 8, 16, 24 or 32 bits and float samples of 32.
Waveform ReadWav(ByteView file);

Bytes WriteWav(const Waveform& sound);

}  // namespace tamrel

#pragma once

#include <memory>
#include <span>

#include "formats/wav.h"

namespace tamrel {

/// One pass through a sound, from its start. It keeps what it reads from alive.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills the front of `samples` and tells how many it wrote: fewer than fit only at the end.
    virtual size_t Read(std::span<int16_t> samples) = 0;
};

/// A mono or stereo sound. A short one is decoded once; music stays compressed and is decoded while it plays.
class Sound {
public:
    /// Fails unless the bytes are a WAV or Ogg Vorbis file.
    explicit Sound(Bytes file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    double Seconds() const { return seconds; }

    std::unique_ptr<SoundReader> Open() const;

private:
    void LoadWav(ByteView file);
    void LoadVorbis(Bytes file);
    void SetFormat(int channelCount, long rate, int64_t frames);

    int channels = 0, sampleRate = 0;
    double seconds = 0;
    std::shared_ptr<const std::vector<int16_t>> decoded;
    std::shared_ptr<const Bytes> compressed;
};

}  // namespace tamrel

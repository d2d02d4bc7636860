#pragma once

#include <array>

#include "base/geometry.h"
#include "engine/media/sound.h"

namespace tamrel {

/// Where voices are mixed: the sound device, or memory. There is one at a time.
class Mixer {
public:
    static constexpr int kMemorySampleRate = 48000;

    /// None when there is no sound device.
    static std::shared_ptr<Mixer> OpenDevice();

    /// A mixer whose time passes only in `Mix`.
    static std::shared_ptr<Mixer> OpenMemory();

    ~Mixer();

    /// The next stretch of a memory mixer's output, as left and right samples.
    std::vector<Vector2> Mix(int frames);

private:
    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

/// How a voice is heard.
struct VoiceMix {
    float gain = 1;
    Vector3 direction;  ///< In the listener's space. Zero plays the sound as it was recorded.

    bool operator==(const VoiceMix&) const = default;
};

/// One playing of a sound, heard from construction until it ends or is destroyed. It is silent when the mixer has no
/// voice to spare.
class Voice {
public:
    Voice(std::shared_ptr<Mixer> mixer, const Sound& sound, const VoiceMix& mix);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Call every frame, to keep the mixer supplied. False once all has been heard.
    bool Update(const VoiceMix& mix);

private:
    /// A frame may take about two seconds before the mixer runs dry.
    static constexpr int kBufferCount = 16, kBuffersPerSecond = 8;

    void Apply(const VoiceMix& mix);
    void Supply();
    bool QueueNextBuffer();
    int Query(int property) const;

    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<SoundReader> reader;  ///< None once the whole sound is queued.
    int channels, sampleRate;
    std::vector<int16_t> samples;
    unsigned source = 0;
    std::array<unsigned, kBufferCount> buffers{};
    size_t nextBuffer = 0;
    VoiceMix applied;
};

}  // namespace tamrel

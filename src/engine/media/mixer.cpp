/*
 * Plays sounds through OpenAL, on the sound device or into memory, and streams each voice through
 * a ring of small buffers. A mixer makes its context current for the whole process and the voices'
 * calls act on that context, so each voice keeps its mixer alive. The constructor of a voice fills
 * the ring and starts the source. After that, `Update` takes back the buffers already heard,
 * refills them from the reader and starts the source again if it ran dry.
 */
#include "engine/media/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/error.h"

namespace tamrel {

struct Mixer::Device {
    Device(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (!context) return;
        alcMakeContextCurrent(context);
        // Sources work out their own loudness.
        alDistanceModel(AL_NONE);
    }

    ~Device() {
        // A context has to be released before it is destroyed, and destroyed before its device is
        // closed.
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::shared_ptr<Mixer> Mixer::OpenDevice() {
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), nullptr);
    // Without a context, `device` goes out of scope here and closes whatever was opened.
    return std::shared_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

std::shared_ptr<Mixer> Mixer::OpenMemory() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kMemorySampleRate,
                                 0};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!device->context) throw Error("OpenAL cannot mix into memory");
    return std::shared_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

std::vector<Vector2> Mixer::Mix(int frames) {
    std::vector<Vector2> output(frames);
    alcRenderSamplesSOFT(device->device, output.data(), frames);
    return output;
}

// `samples` holds one buffer's worth: at 48000 Hz in stereo, 48000 / 8 + 1 = 6001 frames, so 12002
// values.
Voice::Voice(std::shared_ptr<Mixer> owner, const Sound& sound, const VoiceMix& mix)
    : mixer(std::move(owner)),
      reader(sound.Open()),
      channels(sound.Channels()),
      sampleRate(sound.SampleRate()),
      samples(static_cast<size_t>(sampleRate / kBuffersPerSecond + 1) * channels) {
    alGenSources(1, &source);
    if (!source) return;
    alGenBuffers(kBufferCount, buffers.data());
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Apply(mix);
    Supply();
}

Voice::~Voice() {
    if (!source) return;
    alDeleteSources(1, &source);
    // Buffers still queued on a source cannot be deleted, so the source goes first.
    alDeleteBuffers(kBufferCount, buffers.data());
}

bool Voice::Update(const VoiceMix& mix) {
    if (!source) return false;
    if (mix != applied) Apply(mix);
    Supply();
    // The reader is gone once the whole sound is queued, but up to 16 buffers may still have to be
    // heard.
    return reader || Query(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Apply(const VoiceMix& mix) {
    applied = mix;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, mix.direction != Vector3());
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

void Voice::Supply() {
    if (!reader) return;
    // Looked at first: a source that ran dry after the unqueuing would start again on buffers already heard.
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    std::array<ALuint, kBufferCount> heard{};
    alSourceUnqueueBuffers(source, Query(AL_BUFFERS_PROCESSED), heard.data());
    while (Query(AL_BUFFERS_QUEUED) < kBufferCount && QueueNextBuffer()) {
    }
    if (stopped) alSourcePlay(source);
}

bool Voice::QueueNextBuffer() {
    const size_t count = reader->Read(samples);
    if (count == 0) {
        reader.reset();
        return false;
    }
    // Buffers come back in the order in which they were queued, so with fewer than 16 queued the
    // next in the ring is free, and `heard` need not be read.
    const ALuint buffer = buffers[nextBuffer++ % kBufferCount];
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(2 * count), sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace tamrel

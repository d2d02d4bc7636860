#include "formats/wav.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr uint16_t kInteger = 1, kFloat = 3, kExtensible = 0xFFFE;

/// What a writer that could not seek back leaves as the length of the samples.
constexpr uint32_t kUnknownLength = 0xFFFFFFFF;

struct SampleFormat {
    int encoding = 0, channels = 0, sampleRate = 0, bits = 0;
};

SampleFormat ReadFormat(ByteView chunk) {
    ByteReader reader(chunk);
    SampleFormat format{reader.Read<uint16_t>(), reader.Read<uint16_t>(), reader.Read<int32_t>()};
    reader.Take(6);
    format.bits = reader.Read<uint16_t>();
    if (format.encoding == kExtensible) {
        reader.Take(8);
        format.encoding = reader.Read<uint16_t>();
    }
    const bool integer = format.encoding == kInteger && format.bits % 8 == 0 && format.bits >= 8 && format.bits <= 32;
    if (!integer && !(format.encoding == kFloat && format.bits == 32))
        throw Error("samples of encoding {} and {} bits are not supported", format.encoding, format.bits);
    if (format.channels == 0 || format.sampleRate <= 0) throw Error("the format has no channels or no sample rate");
    return format;
}

int16_t ReadSample(ByteReader& reader, const SampleFormat& format) {
    if (format.encoding == kFloat) {
        const float value = reader.Read<float>();
        return static_cast<int16_t>(std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
    }
    if (format.bits == 8) return static_cast<int16_t>((reader.Read<uint8_t>() - 128) * 256);
    reader.Take(format.bits / 8 - 2);
    return reader.Read<int16_t>();
}

Waveform ReadSamples(ByteView chunk, const SampleFormat& format) {
    if (format.channels == 0) throw Error("the samples come before their format");
    Waveform sound{format.channels, format.sampleRate};
    sound.samples.resize(chunk.size() / (format.bits / 8) / format.channels * format.channels);
    ByteReader reader(chunk);
    for (int16_t& sample : sound.samples) sample = ReadSample(reader, format);
    return sound;
}

}  // namespace

Waveform ReadWav(ByteView file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") throw Error("not a WAV file");
    ByteReader reader(file.substr(12));
    SampleFormat format;
    while (true) {
        const ByteView name = reader.Take(4);
        const auto length = reader.Read<uint32_t>();
        const ByteView chunk = reader.Take(length == kUnknownLength ? reader.Remaining() : length);
        if (name == "data") return ReadSamples(chunk, format);
        if (name == "fmt ") format = ReadFormat(chunk);
        reader.Take(length % 2);
    }
}

Bytes WriteWav(const Waveform& sound) {
    const size_t length = 2 * sound.samples.size();
    const uint64_t frameSize = 2 * uint64_t(sound.channels), bytesPerSecond = frameSize * sound.sampleRate;
    if (sound.channels < 1 || sound.sampleRate < 1 || frameSize > UINT16_MAX || bytesPerSecond > UINT32_MAX)
        throw Error("{} channels at {} samples a second do not fit a WAV file", sound.channels, sound.sampleRate);
    ByteWriter writer;
    writer.Append("RIFF").Write<uint32_t>(36 + length).Append("WAVE");
    writer.Append("fmt ").Write<uint32_t>(16).Write<uint16_t>(kInteger).Write<uint16_t>(sound.channels);
    writer.Write<uint32_t>(sound.sampleRate).Write<uint32_t>(bytesPerSecond);
    writer.Write<uint16_t>(frameSize).Write<uint16_t>(16);
    writer.Append("data").Write<uint32_t>(length);
    for (int16_t sample : sound.samples) writer.Write<int16_t>(sample);
    return writer.Finish();
}

}  // namespace tamrel

/*
 * Turns WAV and Ogg Vorbis bytes into sounds that can be read many times, each reader with its own
 * position. The first four bytes choose the format. WAV is decoded whole, and so is Vorbis up to
 * five seconds, while a longer Vorbis file stays compressed. `Open` therefore finds just one of
 * `decoded` and `compressed` set, and the reader shares those bytes instead of copying them.
 */
#include "engine/media/sound.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "base/error.h"

namespace tamrel {
namespace {

constexpr double kLongestDecoded = 5;
constexpr long kHighestSampleRate = 192'000;

class DecodedReader : public SoundReader {
public:
    explicit DecodedReader(std::shared_ptr<const std::vector<int16_t>> all) : all(std::move(all)) {}

    size_t Read(std::span<int16_t> samples) override {
        const size_t count = std::min(samples.size(), all->size() - position);
        std::copy_n(all->data() + position, count, samples.data());
        position += count;
        return count;
    }

private:
    std::shared_ptr<const std::vector<int16_t>> all;
    size_t position = 0;
};

class VorbisReader : public SoundReader {
public:
    explicit VorbisReader(std::shared_ptr<const Bytes> bytes) : file(std::move(bytes)) {
        // The stream keeps `this` for its callbacks, so a reader must stay at its address. No
        // close callback is given because `file` owns the bytes.
        if (ov_open_callbacks(this, &stream, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0)
            throw Error("not a readable Ogg Vorbis file");
    }

    VorbisReader(const VorbisReader&) = delete;
    ~VorbisReader() override { ov_clear(&stream); }

    const vorbis_info& Format() { return *ov_info(&stream, 0); }
    int64_t Frames() { return ov_pcm_total(&stream, 0); }

    size_t Read(std::span<int16_t> samples) override {
        // One `ov_read` gives no more than a packet's worth, so it takes several to fill the span.
        // It counts bytes for all channels together: 4096 bytes are 2048 values, or 1024 stereo
        // frames.
        size_t count = 0;
        while (count < samples.size()) {
            int link = 0;
            const long bytes = ov_read(&stream, reinterpret_cast<char*>(&samples[count]),
                                       static_cast<int>(2 * (samples.size() - count)),
                                       std::endian::native == std::endian::big, 2, true, &link);
            if (bytes == OV_HOLE) continue;
            // A second sound chained to the first may have another format.
            if (bytes <= 0 || link != 0) break;
            count += bytes / 2;
        }
        return count;
    }

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* source) {
        auto& self = *static_cast<VorbisReader*>(source);
        const size_t copied = self.file->copy(static_cast<char*>(target), size * count, self.position);
        self.position += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int origin) {
        auto& self = *static_cast<VorbisReader*>(source);
        // An offset before the start wraps around: -10 from position 4 becomes a huge unsigned
        // number and is refused by the same test as one past the end. That keeps `position` within
        // the file, as `copy` demands.
        const size_t target = offset + (origin == SEEK_SET   ? 0
                                        : origin == SEEK_CUR ? self.position
                                                             : self.file->size());
        if (target > self.file->size()) return -1;
        self.position = target;
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<VorbisReader*>(source)->position); }

    std::shared_ptr<const Bytes> file;
    size_t position = 0;
    OggVorbis_File stream{};
};

}  // namespace

Sound::Sound(Bytes file) {
    if (file.starts_with("RIFF"))
        LoadWav(file);
    else if (file.starts_with("OggS"))
        LoadVorbis(std::move(file));
    else
        throw Error("not a WAV or Ogg Vorbis file");
}

std::unique_ptr<SoundReader> Sound::Open() const {
    if (decoded) return std::make_unique<DecodedReader>(decoded);
    return std::make_unique<VorbisReader>(compressed);
}

void Sound::LoadWav(ByteView file) {
    Waveform wave = ReadWav(file);
    SetFormat(wave.channels, wave.sampleRate, std::ssize(wave.samples) / wave.channels);
    decoded = std::make_shared<std::vector<int16_t>>(std::move(wave.samples));
}

void Sound::LoadVorbis(Bytes file) {
    compressed = std::make_shared<Bytes>(std::move(file));
    VorbisReader reader(compressed);
    // This comes before the allocation below and bounds it: at most 5 seconds of 192000 stereo
    // frames, or 1,920,000 values.
    SetFormat(reader.Format().channels, reader.Format().rate, reader.Frames());
    if (seconds > kLongestDecoded) return;

    std::vector<int16_t> samples(reader.Frames() * channels);
    // `Read` ends early on an error and leaves out holes, so fewer samples than the file's length
    // promises mean damage.
    if (reader.Read(samples) < samples.size()) throw Error("the sound is damaged");
    decoded = std::make_shared<std::vector<int16_t>>(std::move(samples));
    // `reader` still holds its own share, so the bytes live until it is destroyed.
    compressed.reset();
}

void Sound::SetFormat(int channelCount, long rate, int64_t frames) {
    if (channelCount > 2) throw Error("a sound must be mono or stereo, but this one has {} channels", channelCount);
    if (rate <= 0 || rate > kHighestSampleRate) throw Error("a sample rate of {} is not supported", rate);
    // `ov_pcm_total` reports failure as a negative number, which ends here too.
    if (frames <= 0) throw Error("the sound has no samples");
    channels = channelCount;
    sampleRate = static_cast<int>(rate);
    seconds = static_cast<double>(frames) / sampleRate;
}

}  // namespace tamrel

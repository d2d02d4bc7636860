/*
 * Assembles WAV files byte by byte and checks how samples are converted to 16 bits, which files
 * are refused and which sounds can be written.
 */
#include "formats/wav.h"

#include "formats/byte_writer.h"
#include "support/expect.h"

namespace tamrel {
namespace {

/// A mono file with a chunk of odd length between the format and the samples.
Bytes Wav(int encoding, int bits, std::initializer_list<uint8_t> samples) {
    ByteWriter file;
    // The dots stand in for sizes and rates that the tests leave meaningless, so reading must not
    // depend on them.
    file.Append("RIFF....WAVEfmt ").Write<uint32_t>(16).Write<uint16_t>(encoding).Write<uint16_t>(1);
    file.Write<uint32_t>(8000).Append("......").Write<uint16_t>(bits);
    // The chunk holds one byte and a padding byte, as RIFF aligns chunks to even offsets. A reader
    // that forgets the padding misses the samples.
    file.Append("LIST").Write<uint32_t>(1).Append("x.");
    return file.Append("data").WriteInt32String(Bytes(samples.begin(), samples.end())).Finish();
}

TEST(Wav, ReadsEverySampleWidthAsSixteenBits) {
    // Eight-bit samples are unsigned around 128: (192 - 128) * 256 = 16384.
    EXPECT_THAT(ReadWav(Wav(1, 8, {0, 128, 192})).samples, ElementsAre(-32768, 0, 16384));
    // The two high bytes of each sample are kept, and the lone 9 at the end is no whole sample and
    // is dropped.
    EXPECT_THAT(ReadWav(Wav(1, 24, {9, 0, 0x40, 9, 0, 0xC0, 9})).samples, ElementsAre(16384, -16384));
    // The floats are 0.5 and -64: the first gives 16383.5 cut to 16383, the second is clamped to
    // -1.
    EXPECT_THAT(ReadWav(Wav(3, 32, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xC2})).samples, ElementsAre(16383, -32767));
    const Waveform stereo{2, 22050, {1, -2, 3, -4}};
    EXPECT_EQ(ReadWav(WriteWav(stereo)), stereo);
}

TEST(Wav, RefusesWhatItCannotPlay) {
    EXPECT_FAILS(ReadWav(Wav(2, 4, {})), "encoding 2 and 4 bits");
    EXPECT_FAILS(ReadWav(Wav(1, 0, {})), "0 bits");
    EXPECT_FAILS(ReadWav(Bytes("RIFF....WAVEdata\0\0\0\0", 20)), "before their format");
    const Bytes whole = Wav(1, 16, {1, 2, 3, 4});
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(ReadWav(whole.substr(0, length)), std::exception);
}

TEST(Wav, WritesOnlyWhatItsHeaderCanHold) {
    // In order: a byte rate of 2^30 * 4 = 2^32, a frame of 80000 bytes for a 16-bit field, no
    // channels, and no sample rate.
    for (const Waveform& sound : {Waveform{2, 1 << 30}, Waveform{40000, 8000}, Waveform{0, 8000}, Waveform{1, 0}})
        EXPECT_FAILS(WriteWav(sound), "do not fit a WAV file") << sound.channels << " " << sound.sampleRate;
    // Just inside both limits: a frame is 65534 bytes, and 65534 * 65536 is still below 2^32.
    EXPECT_EQ(ReadWav(WriteWav({32767, 65536, {7}})).sampleRate, 65536);
}

}  // namespace
}  // namespace tamrel

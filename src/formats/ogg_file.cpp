/*
 * Encodes sound as Ogg Vorbis, and painted frames with optional sound as Ogg Theora, all in
 * memory. The encoders give packets, one `OggWriter` for each stream turns them into pages, and
 * the public functions join those pages with the first ones in front. `WriteVorbis` serves both
 * kinds of file.
 */
#include "formats/ogg_file.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

namespace tamrel {
namespace {

/// One stream of an Ogg file, with a page for every packet. Its first page is kept apart, because a file starts with
/// the first pages of all its streams.
class OggWriter {
public:
    // The serial tells the streams of one file apart, so `EncodeTheora` gives its two writers
    // different ones.
    explicit OggWriter(int serial) { ogg_stream_init(&stream, serial); }
    // A copy would share the stream's buffers, and both destructors would free them.
    OggWriter(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&stream); }

    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces out a page even if it is not full. A packet too long for one page takes
        // several rounds.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            Bytes& target = ogg_page_bos(&page) ? firstPage : otherPages;
            // The page points into memory that the stream reuses, so it is copied before the next
            // call.
            target.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    Bytes firstPage, otherPages;

private:
    ogg_stream_state stream{};
};

void WriteVorbisHeaders(vorbis_dsp_state& encoder, OggWriter& ogg) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    // `Add` flushes after each header, which leaves the identification header alone on the first
    // page, as Vorbis in Ogg requires.
    for (ogg_packet& header : headers) ogg.Add(header);
    vorbis_comment_clear(&comment);
}

void WriteVorbis(const Waveform& sound, OggWriter& ogg) {
    vorbis_info format;
    vorbis_info_init(&format);
    vorbis_encode_init_vbr(&format, sound.channels, sound.sampleRate, 0.4f);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &format);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    WriteVorbisHeaders(encoder, ogg);

    // The last round writes nothing, which marks the end.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        // This counts single samples, up to 1024 for each channel: 3000 stereo samples go in
        // rounds of 2048, 952 and 0.
        count = std::min<size_t>(sound.samples.size() - done, 1024 * sound.channels);
        float** channels = vorbis_analysis_buffer(&encoder, 1024);
        // Samples of the channels alternate, so in stereo sample 5 goes to channel 1 at place 2.
        // The division maps -32768 to -1.
        for (size_t i = 0; i < count; ++i)
            channels[i % sound.channels][i / sound.channels] = sound.samples[done + i] / 32768.0f;
        vorbis_analysis_wrote(&encoder, static_cast<int>(count) / sound.channels);
        // The encoder gathers samples until they fill a block, so one round may give no packet or
        // several.
        for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; ogg.Add(packet))
            vorbis_analysis(&block, &packet);
    }
    // `format` is cleared last, because the encoder refers to it.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&format);
}

th_info TheoraFormat(const VideoFormat& video) {
    th_info format;
    th_info_init(&format);
    format.pic_width = video.width;
    format.pic_height = video.height;
    // Theora codes blocks of 16 pixels, so a width of 100 is coded as 112, while `pic_width` keeps
    // the part to show.
    format.frame_width = (video.width + 15) & ~15;
    format.frame_height = (video.height + 15) & ~15;
    format.fps_numerator = video.framesPerSecond;
    format.fps_denominator = 1;
    format.pixel_fmt = TH_PF_420;
    format.quality = 50;
    return format;
}

void EncodeFrame(th_enc_ctx* encoder, const th_info& format, FunctionRef<Color32(int, int)> paint) {
    const int width = static_cast<int>(format.frame_width), height = static_cast<int>(format.frame_height);
    // In 4:2:0 each colour plane has half the width and half the height, hence a quarter of the
    // entries.
    std::vector<unsigned char> luma(width * height), blue(width * height / 4), red(width * height / 4);
    for (int y = 0; y < static_cast<int>(format.pic_height); ++y) {
        for (int x = 0; x < static_cast<int>(format.pic_width); ++x) {
            const Color32 c = paint(x, y);
            // Luma runs from 16 for black to 235 for white: 16 + 220 * 255 / 256.
            luma[y * width + x] = 16 + (66 * c.r + 129 * c.g + 25 * c.b) / 256;
            // Four pixels share one entry, and the last one painted stays; they are not averaged.
            // With width 16, x = 5 and y = 3 give 16 / 2 + 2 = 10.
            blue[y / 2 * width / 2 + x / 2] = 128 + (112 * c.b - 38 * c.r - 74 * c.g) / 256;
            red[y / 2 * width / 2 + x / 2] = 128 + (112 * c.r - 94 * c.g - 18 * c.b) / 256;
        }
    }
    th_ycbcr_buffer planes = {{width, height, width, luma.data()},
                              {width / 2, height / 2, width / 2, blue.data()},
                              {width / 2, height / 2, width / 2, red.data()}};
    th_encode_ycbcr_in(encoder, planes);
}

}  // namespace

Bytes EncodeVorbis(const Waveform& sound) {
    OggWriter ogg(1);
    WriteVorbis(sound, ogg);
    return ogg.firstPage + ogg.otherPages;
}

Bytes EncodeTheora(const VideoFormat& video, FunctionRef<Color32(int, int, int)> paint, const Waveform& sound) {
    OggWriter pictures(1), track(2);
    const th_info format = TheoraFormat(video);
    th_enc_ctx* encoder = th_encode_alloc(&format);
    th_comment comment;
    th_comment_init(&comment);
    // All headers must be taken out before the first frame goes in.
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) pictures.Add(packet);
    for (int frame = 0; frame < video.frameCount; ++frame) {
        EncodeFrame(encoder, format, [&](int x, int y) { return paint(frame, x, y); });
        while (th_encode_packetout(encoder, frame + 1 == video.frameCount, &packet) > 0) pictures.Add(packet);
    }
    th_comment_clear(&comment);
    th_encode_free(encoder);

    // Without sound `track` stays empty and adds nothing to the file.
    if (!sound.samples.empty()) WriteVorbis(sound, track);
    return pictures.firstPage + track.firstPage + pictures.otherPages + track.otherPages;
}

}  // namespace tamrel

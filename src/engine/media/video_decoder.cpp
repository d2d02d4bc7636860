/*
 * Splits an Ogg file into its streams and decodes the Theora pictures to RGBA. Data flows from the
 * file through `PageReader`, which keeps the pages of one stream, to `Stream`, which cuts them
 * into packets, and on to the Theora decoder. The constructor consumes the three header packets.
 * After that, each `Advance` feeds one packet and `CopyPicture` converts the picture that came
 * last, so an `Advance` must have succeeded before it. The sound track is collected by a second
 * page reader and does not disturb the pictures.
 */
#include "engine/media/video_decoder.h"

#include <algorithm>

#include <theora/theoradec.h>

#include "base/error.h"

namespace tamrel {
namespace {

// At this limit one RGBA picture takes 4 * 4096 * 4096 bytes, or 64 MiB.
constexpr unsigned kLargestSide = 4096;
constexpr double kHighestFrameRate = 240;
constexpr size_t kReadSize = 64 * 1024;

ByteView View(const unsigned char* bytes, long count) {
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)};
}

/// The pages of one of the streams in a file: the first whose opening packet starts with `signature`.
class PageReader {
public:
    PageReader(ByteView file, ByteView signature) : unread(file), signature(signature) { ogg_sync_init(&sync); }
    PageReader(const PageReader&) = delete;
    ~PageReader() { ogg_sync_clear(&sync); }

    /// The page is valid until the next call.
    bool Next(ogg_page& page) {
        while (NextOfAnyStream(page)) {
            // An empty `serial` equals no number, so pages are dropped until a stream's first page
            // matches. Later streams with the same signature are dropped as well.
            if (!serial && ogg_page_bos(&page) && View(page.body, page.body_len).starts_with(signature))
                serial = ogg_page_serialno(&page);
            if (serial == ogg_page_serialno(&page)) return true;
        }
        return false;
    }

private:
    bool NextOfAnyStream(ogg_page& page) {
        while (true) {
            const int found = ogg_sync_pageout(&sync, &page);
            if (found > 0) return true;
            if (found < 0) continue;
            if (unread.empty()) return false;
            const size_t count = unread.copy(ogg_sync_buffer(&sync, kReadSize), kReadSize);
            ogg_sync_wrote(&sync, static_cast<long>(count));
            unread.remove_prefix(count);
        }
    }

    ByteView unread, signature;
    std::optional<int> serial;
    ogg_sync_state sync{};
};

char Channel(int fixedPoint) {
    return static_cast<char>(std::clamp(fixedPoint >> 8, 0, 255));
}

/// By Rec. 601, whose luma runs from 16 to 235.
void WriteRgba(int y, int cb, int cr, char* pixel) {
    // Fixed point with 8 bits of fraction, where 128 is the half that rounds. White, y = 235 with
    // neutral colour, gives 298 * 219 + 128 = 65390, and 65390 >> 8 = 255.
    const int luma = 298 * (y - 16) + 128, blue = cb - 128, red = cr - 128;
    pixel[0] = Channel(luma + 409 * red);
    pixel[1] = Channel(luma - 100 * blue - 208 * red);
    pixel[2] = Channel(luma + 516 * blue);
    pixel[3] = '\xFF';
}

}  // namespace

struct VideoDecoder::Stream {
    explicit Stream(ByteView file) : pages(file, "\x80theora") {
        ogg_stream_init(&packets, 0);
        th_info_init(&format);
        th_comment_init(&comment);
    }

    ~Stream() {
        // Either may still be null when the headers failed, and both calls accept that.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&format);
        ogg_stream_clear(&packets);
    }

    bool NextPacket(ogg_packet& packet) {
        while (true) {
            const int found = ogg_stream_packetout(&packets, &packet);
            if (found < 0) throw Error("the video is damaged");
            if (found > 0) return true;
            ogg_page page;
            if (!pages.Next(page)) return false;
            // The stream was set up with serial number 0 and takes in only pages of its own
            // number, so it must learn the real one first.
            if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
        }
    }

    PageReader pages;
    ogg_stream_state packets{};
    th_info format{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool started = false;
};

VideoDecoder::VideoDecoder(std::shared_ptr<const Bytes> bytes)
    : file(std::move(bytes)), stream(std::make_unique<Stream>(*file)) {
    th_info& format = stream->format;
    for (int header = 0; header < 3; ++header) {
        ogg_packet packet;
        if (!stream->NextPacket(packet) || th_decode_headerin(&format, &stream->comment, &stream->setup, &packet) <= 0)
            throw Error("not a readable Ogg Theora file");
    }
    // Checked before the decoder allocates for sizes that come from the file. A zero denominator
    // makes the rate infinite or NaN, which fails the comparison too.
    if (Width() > 0 && Height() > 0 && std::max(format.frame_width, format.frame_height) <= kLargestSide &&
        FramesPerSecond() <= kHighestFrameRate)
        stream->decoder = th_decode_alloc(&format, stream->setup);
    if (!stream->decoder)
        throw Error("a video of {}x{} at {} frames a second is not supported", Width(), Height(), FramesPerSecond());
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    return static_cast<int>(stream->format.pic_width);
}

int VideoDecoder::Height() const {
    return static_cast<int>(stream->format.pic_height);
}

double VideoDecoder::FramesPerSecond() const {
    return static_cast<double>(stream->format.fps_numerator) / stream->format.fps_denominator;
}

std::optional<Sound> VideoDecoder::SoundTrack() const {
    PageReader pages(*file, "\x01vorbis");
    // Whole pages, headers included, form an Ogg file of their own, which `Sound` recognises by
    // its first bytes.
    Bytes track;
    for (ogg_page page; pages.Next(page);)
        track.append(View(page.header, page.header_len)).append(View(page.body, page.body_len));
    return track.empty() ? std::nullopt : std::optional<Sound>(std::move(track));
}

bool VideoDecoder::Advance() {
    ogg_packet packet;
    if (!stream->NextPacket(packet)) {
        // A whole stream marks its last page; running out of pages without that mark means the end
        // is missing.
        if (!ogg_stream_eos(&stream->packets)) throw Error("the video is cut short");
        return false;
    }
    // Until a key frame has come, the decoder has no picture to give.
    stream->started |= th_packet_iskeyframe(&packet) == 1;
    // A repeated picture gives a positive result, so just negative ones count as failures.
    if (!stream->started || th_decode_packetin(stream->decoder, &packet, nullptr) < 0)
        throw Error("the video is damaged");
    return true;
}

void VideoDecoder::CopyPicture(Bytes& pixels) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->decoder, planes);
    // Used as shifts: both are 1 when the colour planes have half the width and height, so column
    // 5 takes colour 2, and both are 0 at full size.
    const int halfWidth = planes[1].width < planes[0].width, halfHeight = planes[1].height < planes[0].height;
    const int left = static_cast<int>(stream->format.pic_x), top = static_cast<int>(stream->format.pic_y);
    const int right = left + Width();

    pixels.resize(size_t{4} * Width() * Height());
    char* pixel = pixels.data();
    // The bottom row is written first, because `pixel` runs straight on while the decoder's rows
    // count from the top.
    for (int y = top + Height() - 1; y >= top; --y) {
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> halfHeight) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> halfHeight) * planes[2].stride;
        for (int x = left; x < right; ++x, pixel += 4)
            WriteRgba(luma[x], blue[x >> halfWidth], red[x >> halfWidth], pixel);
    }
}

}  // namespace tamrel

#pragma once

#include <memory>
#include <optional>

#include "engine/media/sound.h"

namespace tamrel {

/// Reads the pictures of an Ogg Theora file in order.
class VideoDecoder {
public:
    /// Fails unless the file has a Theora stream with whole headers.
    explicit VideoDecoder(std::shared_ptr<const Bytes> file);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// The file's Vorbis stream, when it has one.
    std::optional<Sound> SoundTrack() const;

    /// Moves on to the next picture. False at the end; fails when the file is damaged or cut short.
    bool Advance();

    /// The current picture as RGBA, rows from the bottom up.
    void CopyPicture(Bytes& pixels) const;

private:
    struct Stream;

    std::shared_ptr<const Bytes> file;
    std::unique_ptr<Stream> stream;
};

}  // namespace tamrel

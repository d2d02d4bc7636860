#pragma once

#include "base/color.h"
#include "base/function_ref.h"
#include "formats/wav.h"

namespace tamrel {

/// An Ogg Vorbis file.
Bytes EncodeVorbis(const Waveform& sound);

struct VideoFormat {
    int width = 0, height = 0;
    int frameCount = 0;
    int framesPerSecond = 10;
};

/// An Ogg Theora file, with a Vorbis stream when there is a sound. `paint` counts y from the top.
Bytes EncodeTheora(const VideoFormat& format, FunctionRef<Color32(int frame, int x, int y)> paint,
                   const Waveform& sound = {});

}  // namespace tamrel

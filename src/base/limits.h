#pragma once

#include <cstddef>

namespace tamrel {

/// How much the client takes on the word of a server or a file where the format or the request implies no bound of
/// its own. The app folder's "settings.json" may set each one under the name of its field; the defaults fit every
/// game that this client ships with and stay far below what a 3 GB phone can give.
struct Limits {
    size_t unpackedBytes = size_t{64} << 20;     ///< One compressed stream whose unpacked size nothing announces.
    size_t gameFrameBytes = size_t{16} << 20;    ///< One frame from the game server, its header included.
    size_t queuedFrameBytes = size_t{64} << 20;  ///< Frames received and not yet handed to the scripts.
    size_t responseBytes = size_t{16} << 20;     ///< An HTTP body held in memory whose size the request does not imply.
    int pictureSide = 4096;                      ///< The largest width or height of a picture, in pixels.
    double stallSeconds = 10;                    ///< An attempt on which nothing arrives for this long has failed.

    /// The limits in force. They are set once at start-up, before any other thread runs.
    static const Limits& Current();
    static void Set(const Limits& limits);
};

}  // namespace tamrel

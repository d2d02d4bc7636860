#pragma once

#include "base/bytes.h"

namespace tamrel {

/// A file compiled into the program by `tamrel_embed`.
struct EmbeddedFile {
    std::string_view path;
    ByteView bytes;
};

}  // namespace tamrel

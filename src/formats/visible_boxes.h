#pragma once

#include <map>

#include "base/bytes.h"
#include "formats/picture.h"

namespace tamrel {

/// The name of the table of a 2D model's bundle that says which part of each frame shows. Models packed before it
/// lack it, and their frames show whole.
constexpr std::string_view kVisibleBoxTableName = "visible";

/// In pixels from the lower left corner, as the picture's rows run.
struct PictureBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PictureBox&) const = default;
};

/// The smallest box outside which every pixel is clear, with a clear pixel around it where the picture has room, so
/// that filtering draws the same at its edge as it did across the whole picture. Empty for a clear picture.
PictureBox VisibleBoxOf(const Picture& picture);

/// By frame texture name ("walk_3"). The table is an int32 count and that many records: the name, led by a 7-bit
/// length, and four uint16, x, y, width and height; little-endian.
using VisibleBoxes = std::map<std::string, PictureBox, std::less<>>;

VisibleBoxes ReadVisibleBoxes(ByteView bytes);
Bytes WriteVisibleBoxes(const VisibleBoxes& boxes);

}  // namespace tamrel

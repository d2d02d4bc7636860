#include "formats/visible_boxes.h"

#include <algorithm>

#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr int kFilterMargin = 1;

}  // namespace

PictureBox VisibleBoxOf(const Picture& picture) {
    int left = picture.width, right = -1, bottom = picture.height, top = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0) return {};
    left = std::max(0, left - kFilterMargin);
    bottom = std::max(0, bottom - kFilterMargin);
    right = std::min(picture.width - 1, right + kFilterMargin);
    top = std::min(picture.height - 1, top + kFilterMargin);
    return {left, bottom, right - left + 1, top - bottom + 1};
}

VisibleBoxes ReadVisibleBoxes(ByteView bytes) {
    constexpr size_t kLeastRecordSize = 9;
    ByteReader reader(bytes);
    VisibleBoxes boxes;
    for (size_t count = reader.ReadCount(kLeastRecordSize); count > 0; --count) {
        std::string name(reader.ReadVarString());
        PictureBox& box = boxes[std::move(name)];
        box = {reader.Read<uint16_t>(), reader.Read<uint16_t>(), reader.Read<uint16_t>(), reader.Read<uint16_t>()};
    }
    return boxes;
}

Bytes WriteVisibleBoxes(const VisibleBoxes& boxes) {
    ByteWriter writer;
    writer.WriteCount(boxes.size());
    for (const auto& [name, box] : boxes) {
        writer.WriteVarString(name);
        for (const int side : {box.x, box.y, box.width, box.height}) writer.Write<uint16_t>(uint16_t(side));
    }
    return writer.Finish();
}

}  // namespace tamrel

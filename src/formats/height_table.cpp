/*
 * Converts between bytes and height records. There is no count to read, so the size of the data
 * gives it: 20 bytes make 3 records.
 */
#include "formats/height_table.h"

#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

std::vector<CellHeight> ReadHeightTable(ByteView bytes) {
    constexpr size_t kRecordSize = 6;
    std::vector<CellHeight> heights(bytes.size() / kRecordSize);
    ByteReader reader(bytes);
    // Braces evaluate from left to right, so the key is read first.
    for (CellHeight& height : heights) height = {reader.Read<int32_t>(), reader.Read<int16_t>()};
    return heights;
}

Bytes WriteHeightTable(const std::vector<CellHeight>& heights) {
    ByteWriter writer;
    for (const CellHeight& height : heights) writer.Write<int32_t>(height.key).Write<int16_t>(height.thousandths);
    return writer.Finish();
}

}  // namespace tamrel

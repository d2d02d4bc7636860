#pragma once

#include <unordered_map>

#include "formats/height_table.h"

namespace tamrel {

/// The heights of a map's raised cells, in world units, by cell key.
class HeightData {
public:
    /// Replaces the content with that of an unpacked height table.
    void Set(ByteView bytes) {
        data.clear();
        for (const CellHeight& record : ReadHeightTable(bytes)) data[record.key] = record.thousandths * 0.001f;
    }

    float GetHeight(int key) const {
        const auto found = data.find(key);
        return found == data.end() ? 0 : found->second;
    }

    int Count() const { return static_cast<int>(data.size()); }

private:
    std::unordered_map<int, float> data;
};

}  // namespace tamrel

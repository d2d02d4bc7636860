#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "engine/object/reflected.h"

namespace tamrel {

/// A pair of cell coordinates, for scripts.
class V2 : public Shared {
public:
    V2(uint16_t x, uint16_t y) : x(x), y(y) {}

    /// Always the same instance, overwritten.
    static V2& ConvertToV2OneUse(Vector2 v);

    uint16_t x, y;
};

}  // namespace tamrel

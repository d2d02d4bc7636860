#pragma once

#include "base/bytes.h"
#include "engine/object/object.h"

namespace tamrel {

/// A text or a table that the game reads for itself.
class DataAsset : public Asset {
public:
    Bytes bytes;
};

}  // namespace tamrel

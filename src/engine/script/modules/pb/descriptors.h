#pragma once

#include "engine/script/modules/pb/schema.h"

namespace tamrel::pb {

struct LoadResult {
    bool loaded;
    size_t offset;  ///< The end of the data, or the start of the file in it that is at fault.
};

/// Adds the types of a serialised `FileDescriptorSet`, in place of any of the same names: all of them, or none.
LoadResult LoadDescriptorSet(Schema& schema, ByteView bytes);

}  // namespace tamrel::pb

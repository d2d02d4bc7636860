#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "engine/script/modules/pb/userdata.h"

namespace tamrel::pb {

// Any allocation by Lua may run a script's finaliser, which may change or delete a buffer or a slice. So no
// reference into one is kept across a call that allocates.

struct Buffer {
    static constexpr const char* kName = "pb.buffer";

    Bytes bytes;
};

struct Slice {
    static constexpr const char* kName = "pb.slice";

    /// Offsets into `bytes`.
    struct View {
        size_t start = 0, cursor = 0, end = 0;
    };

    ByteView Unread() const {
        return ByteView(*bytes).substr(views.back().cursor, views.back().end - views.back().cursor);
    }

    std::shared_ptr<const Bytes> bytes;
    std::vector<View> views;  ///< One for each level entered, outermost first.
};

/// The bytes of a string, a number, a buffer or the unread part of a slice. The value on the stack becomes a string,
/// which the view points into.
ByteView CheckData(lua_State* lua, int index);

/// The data of every argument from `first` on.
Bytes JoinData(lua_State* lua, int first);

/// The part of `bytes` that the arguments at `index` and after it choose, as for `string.sub`.
ByteView CheckRange(lua_State* lua, int index, ByteView bytes);

/// (data[, i[, j]]) gives those bytes.
int Result(lua_State* lua);

/// (data[, i[, j]]) gives them as "08 96 01".
int ToHexText(lua_State* lua);
int FromHexText(lua_State* lua);

}  // namespace tamrel::pb

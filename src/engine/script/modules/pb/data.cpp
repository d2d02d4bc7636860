/*
 * Turns Lua arguments into bytes and back, and offers three functions on raw data to scripts.
 * Input goes through CheckData, which leaves a string on the stack, and CheckRange narrows the
 * view of it without copying. A view is therefore good only while its string stays on the stack.
 */
#include "engine/script/modules/pb/data.h"

#include <algorithm>

#include "base/text.h"

namespace tamrel::pb {

ByteView CheckData(lua_State* lua, int index) {
    if (!lua_isstring(lua, index)) {
        if (Userdata<Buffer>::Is(lua, index))
            PushBytes(lua, Bytes(Userdata<Buffer>::Check(lua, index).bytes));
        else if (Userdata<Slice>::Is(lua, index))
            PushBytes(lua, Bytes(Userdata<Slice>::Check(lua, index).Unread()));
        else
            throw Error("expected a string, a buffer or a slice, got {}", luaL_typename(lua, index));
        // `index` has to be counted from the bottom of the stack: after the push, a negative one
        // would name another slot.
        lua_replace(lua, index);
    }
    return CheckBytes(lua, index);
}

Bytes JoinData(lua_State* lua, int first) {
    Bytes bytes;
    for (int index = first; index <= lua_gettop(lua); ++index) bytes += CheckData(lua, index);
    return bytes;
}

ByteView CheckRange(lua_State* lua, int index, ByteView bytes) {
    const auto size = static_cast<int64_t>(bytes.size());
    const auto position = [&](int argument, int64_t fallback) {
        const int64_t value = OptionalOffset(lua, argument, fallback);
        // With 5 bytes, -2 becomes 4 and -1 becomes 5, so that range is the last two bytes.
        return value < 0 ? size + value + 1 : value;
    };
    const int64_t start = std::clamp<int64_t>(position(index, 1) - 1, 0, size);
    return bytes.substr(start, std::clamp(position(index + 1, -1), start, size) - start);
}

int Result(lua_State* lua) {
    PushBytes(lua, CheckRange(lua, 2, CheckData(lua, 1)));
    return 1;
}

int ToHexText(lua_State* lua) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : CheckRange(lua, 2, CheckData(lua, 1)))
        text += {kDigits[byte >> 4], kDigits[byte & 15], ' '};
    PushBytes(lua, Trim(text));
    return 1;
}

int FromHexText(lua_State* lua) {
    Bytes bytes;
    for (std::string_view text = CheckData(lua, 1); !(text = Trim(text)).empty();) {
        uint8_t byte = 0;
        // At most two digits make a byte, and a space ends it sooner: "8 96" gives 08 and 96.
        const std::string_view pair = text.substr(0, 2);
        const char* end = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr;
        if (end == pair.data()) throw Error("'{}' is not a hex digit", text.front());
        bytes += static_cast<char>(byte);
        text.remove_prefix(end - pair.data());
    }
    PushBytes(lua, bytes);
    return 1;
}

}  // namespace tamrel::pb

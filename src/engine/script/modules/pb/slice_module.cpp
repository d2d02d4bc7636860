#include <algorithm>

#include "engine/script/modules/pb/data.h"
#include "engine/script/modules/pb/open.h"
#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {
namespace {

using Slices = Userdata<Slice>;

/// From the arguments (data[, i[, j]]) at `index`.
Slice MakeSlice(lua_State* lua, int index) {
    const ByteView bytes = lua_isnoneornil(lua, index) ? "" : CheckRange(lua, index + 1, CheckData(lua, index));
    return {std::make_shared<const Bytes>(bytes), {{0, 0, bytes.size()}}};
}

int New(lua_State* lua) {
    Slice slice = MakeSlice(lua, 1);
    Slices::Push(lua) = std::move(slice);
    return 1;
}

/// With data, the slice takes that; without, it goes back to the start of its own.
int Reset(lua_State* lua) {
    std::optional<Slice>& slice = Slices::Box(lua, 1);
    if (slice && lua_isnoneornil(lua, 2))
        slice->views = {{0, 0, slice->bytes->size()}};
    else
        slice = MakeSlice(lua, 2);
    lua_settop(lua, 1);
    return 1;
}

int Length(lua_State* lua) {
    const std::optional<Slice>& slice = Slices::Box(lua, 1);
    lua_pushnumber(lua, slice ? static_cast<double>(slice->Unread().size()) : 0);
    return 1;
}

/// Gives the number of levels; or, for one of them, its position, first byte and last byte in the whole data.
int Level(lua_State* lua) {
    const std::vector<Slice::View>& views = Slices::Check(lua, 1).views;
    const int64_t count = std::ssize(views);
    if (lua_isnoneornil(lua, 2)) {
        lua_pushinteger(lua, count);
        return 1;
    }
    const int64_t asked = CheckOffset(lua, 2), level = asked < 0 ? count + asked + 1 : asked;
    if (level < 1 || level > count) throw Error("there is no level {} among {}", asked, count);
    const Slice::View view = views[level - 1];
    for (const size_t position : {view.cursor + 1, view.start + 1, view.end})
        lua_pushnumber(lua, static_cast<double>(position));
    return 3;
}

/// Narrows the slice to the length-delimited value that comes next, or to the bytes i to j of the current level.
int Enter(lua_State* lua) {
    Slice& slice = Slices::Check(lua, 1);
    Slice::View& view = slice.views.back();
    ByteView inner;
    if (lua_isnoneornil(lua, 2)) {
        WireReader reader(slice.Unread());
        inner = reader.ReadDelimited();
        view.cursor = view.end - reader.Remaining();
    } else {
        inner = CheckRange(lua, 2, ByteView(*slice.bytes).substr(view.start, view.end - view.start));
    }
    const auto start = static_cast<size_t>(inner.data() - slice.bytes->data());
    slice.views.push_back({start, start, start + inner.size()});
    lua_settop(lua, 1);
    return 1;
}

/// Gives the slice and the number of levels left.
int Leave(lua_State* lua) {
    std::vector<Slice::View>& views = Slices::Check(lua, 1).views;
    const int64_t count = OptionalOffset(lua, 2, 1), left = std::ssize(views) - count;
    if (count < 0 || left < 1) throw Error("cannot leave {} levels: {} were entered", count, views.size() - 1);
    views.resize(left);
    lua_settop(lua, 1);
    lua_pushinteger(lua, left);
    return 2;
}

/// Pushes what the format at index 2 asks for, and gives the offset at which reading stopped. At the end of the
/// bytes, the next value is `nil` and the last.
size_t PushFormatted(const Session& session, ByteView bytes, size_t offset) {
    lua_State* const lua = session.lua;
    int argument = 2;
    for (const char letter : CheckBytes(lua, 2)) {
        luaL_checkstack(lua, 1, "too many results");
        if (letter == '@') {
            lua_pushnumber(lua, static_cast<double>(offset + 1));
        } else if (letter == '*' || letter == '+') {
            const int64_t step = CheckOffset(lua, ++argument), size = std::ssize(bytes);
            const int64_t origin = letter == '+' ? static_cast<int64_t>(offset) : step < 0 ? size : -1;
            offset = std::clamp<int64_t>(origin + step, 0, size);
        } else {
            WireReader reader(bytes.substr(offset));
            if (letter == 'c') {
                PushBytes(lua, reader.Take(CheckOffset(lua, ++argument)));
            } else if (const Kind kind = KindOfFormat(letter); !reader.AtEnd()) {
                PushScalar(lua, reader, kind, session.options.int64);
            } else {
                lua_pushnil(lua);
                break;
            }
            offset = bytes.size() - reader.Remaining();
        }
    }
    return offset;
}

/// (slice or other data, format, ...)
int Unpack(lua_State* lua) {
    const Session session(lua, std::max(lua_gettop(lua), 2));
    const int before = lua_gettop(lua);
    if (Slices::Is(lua, 1)) {
        const std::shared_ptr<const Bytes> bytes = Slices::Check(lua, 1).bytes;
        Slice::View view = Slices::Check(lua, 1).views.back();
        const ByteView level = ByteView(*bytes).substr(view.start, view.end - view.start);
        view.cursor = view.start + PushFormatted(session, level, view.cursor - view.start);
        if (Slice& slice = Slices::Check(lua, 1); slice.bytes == bytes) slice.views.back() = view;
    } else {
        PushFormatted(session, CheckData(lua, 1), 0);
    }
    return lua_gettop(lua) - before;
}

}  // namespace

int OpenSlice(lua_State* lua) {
    PushModuleTable(lua, Slice::kName,
                    {
                        {"new", New},
                        {"reset", Reset},
                        {"delete", Slices::Delete},
                        {"result", Result},
                        {"level", Level},
                        {"enter", Enter},
                        {"leave", Leave},
                        {"unpack", Unpack},
                    });
    Slices::Register(lua, {{"__len", Length}});
    return 1;
}

}  // namespace tamrel::pb

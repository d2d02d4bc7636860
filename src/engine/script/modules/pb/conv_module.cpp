#include "engine/script/modules/pb/open.h"
#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {
namespace {

/// Takes the argument as one kind and gives the same bits as another.
template <Kind kFrom, Kind kTo>
int Convert(lua_State* lua) {
    const Session session(lua, 1);
    PushNumberBits(lua, CheckNumberBits(lua, 1, kFrom), kTo, session.options.int64);
    return 1;
}

template <Kind kKind>
constexpr lua_CFunction kEncode = Convert<kKind, Kind::Uint64>;

template <Kind kKind>
constexpr lua_CFunction kDecode = Convert<Kind::Uint64, kKind>;

}  // namespace

int OpenConv(lua_State* lua) {
    PushModuleTable(lua, "pb.conv",
                    {
                        // Signed, because a Lua number holds -1 exactly but not the same 64 bits without a sign.
                        {"encode_int32", Convert<Kind::Int32, Kind::Int64>},
                        {"decode_int32", kDecode<Kind::Int32>},
                        {"encode_uint32", kEncode<Kind::Uint32>},
                        {"decode_uint32", kDecode<Kind::Uint32>},
                        {"encode_sint32", kEncode<Kind::Sint32>},
                        {"decode_sint32", kDecode<Kind::Sint32>},
                        {"encode_sint64", kEncode<Kind::Sint64>},
                        {"decode_sint64", kDecode<Kind::Sint64>},
                        {"encode_float", kEncode<Kind::Float>},
                        {"decode_float", kDecode<Kind::Float>},
                        {"encode_double", kEncode<Kind::Double>},
                        {"decode_double", kDecode<Kind::Double>},
                    });
    return 1;
}

}  // namespace tamrel::pb

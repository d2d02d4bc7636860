#pragma once

#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {

/// Pushes an empty table with room for the fields of the type.
void PushMessageTable(lua_State* lua, const Type& type);

/// Merges a message into the table on top of the stack, which the type's hook may then replace. Unknown fields,
/// groups and fields of an unexpected wire type are skipped. A oneof's name is set to the name of its present field.
void DecodeMessage(const Session& session, const Type& type, ByteView bytes);

}  // namespace tamrel::pb

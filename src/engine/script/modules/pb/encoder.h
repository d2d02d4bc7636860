#pragma once

#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {

/// Encodes the table on top of the stack, with its fields in the order of their numbers. Keys that name no field
/// are ignored, and so is whatever a metatable would supply.
Bytes EncodeMessage(const Session& session, const Type& type);

}  // namespace tamrel::pb

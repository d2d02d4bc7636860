#pragma once

#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {

/// Pushes an enumeration's value as the options ask: by name when it has one, or by number.
void PushEnumValue(const Session& session, const Type& type, int32_t number);

/// Pushes what a singular field that is no message holds when it is absent: its declared default, or its zero.
void PushDefault(const Session& session, const Field& field);

/// Pushes the metatable whose `__index` holds the type's defaults. It is made once, and scripts may edit it.
void PushDefaultMetatable(const Session& session, const Type& type);

/// The fields, by their place in the type, that a decoder has set; past the first 64 it knows none.
using SetFields = uint64_t;

/// Gives the table on top of the stack the defaults that the options ask for. What it holds already stays.
void ApplyDefaults(const Session& session, const Type& type, SetFields set = 0);

}  // namespace tamrel::pb

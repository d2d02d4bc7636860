#pragma once

#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {

/// Pushes an enumeration's value as the options ask: by name when it has one, or by number.
void PushEnumValue(const Session& session, const Type& type, int32_t number);

/// Pushes what a singular field that is no message holds when it is absent: its declared default, or its zero.
void PushDefault(const Session& session, const Field& field);

/// Pushes the metatable whose `__index` holds the type's defaults. It is made once, and scripts may edit it.
void PushDefaultMetatable(const Session& session, const Type& type);

/// Gives the table on top of the stack the defaults that the options ask for. What it holds already stays.
void ApplyDefaults(const Session& session, const Type& type);

}  // namespace tamrel::pb

#pragma once

#include "base/text.h"
#include "engine/object/reflected.h"

namespace tamrel {

/// A map from text to values that scripts and C++ hold together. `RegisterDictionary` shows one to scripts.
template <class Value>
class Dictionary : public Shared {
public:
    TextMap<Value> entries;
};

}  // namespace tamrel

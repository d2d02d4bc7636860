#pragma once

#include "engine/scene/asset_source.h"

namespace tamrel {

/// Fills a registered record from a JSON object with its settings by name, as a template fills a component.
void ReadSettings(const AssetSource& source, ValueRef record);

template <class Record>
Record ReadSettings(const AssetSource& source) {
    Record record;
    ReadSettings(source, RefTo(record));
    return record;
}

}  // namespace tamrel

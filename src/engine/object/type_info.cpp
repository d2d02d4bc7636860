#include "engine/object/type_info.h"

namespace tamrel {

std::vector<const PropertyInfo*> TypeInfo::Settings() const {
    std::vector<const PropertyInfo*> settings;
    if (base) settings = base->Settings();
    for (const auto& property : properties)
        if (property->isSetting) settings.push_back(property.get());
    return settings;
}

}  // namespace tamrel

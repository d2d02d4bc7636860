/*
 * Holds one process-wide store, built on first use and shared from then on, and reads copies of
 * its texts.
 */
#include "core/helpers/persistent_data_json.h"

#include "core/lua/lua_table_extend.h"

namespace tamrel {

PersistentDataJson& PersistentDataJson::Instance() {
    static const auto instance = std::make_shared<PersistentDataJson>();
    return *instance;
}

std::string PersistentDataJson::ReadData(std::string_view key) const {
    return LuaTableExtend::Find(&dataDic, key);
}

}  // namespace tamrel

#include "resources/update/types.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {
namespace {

/// Download workers read the records, so scripts may only look.
void RegisterRecord(Registry& types) {
    using Record = VersionFileObject;
    const auto field = [](auto member) { return [member](Record& record) { return record.*member; }; };
    types.Class<Record>("VersionFileObject")
        .Property("md5", field(&Record::md5))
        .Property("fileName", field(&Record::fileName))
        .Property("fileCount", field(&Record::fileCount))
        .Property("needFile", field(&Record::needFile))
        .Property("downVersion", field(&Record::downVersion))
        .Property("zipPosition", field(&Record::zipPosition))
        .Property("zipCount", field(&Record::zipCount))
        .Property("zipFileName", field(&Record::zipFileName))
        .Property("zipFileMd5", field(&Record::zipFileMd5))
        .Property("zipLoad", [](Record& record) { return record.zipLoad.load(); })
        .Property("IsDownFinish", &Record::IsDownFinish);
}

std::vector<std::string> SortedNames(const VersionMap::Entries& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    std::ranges::sort(names);
    return names;
}

void RegisterMap(Registry& types) {
    const auto contains = [](VersionMap& map, std::string_view key) { return map.Get(key) != nullptr; };
    types.Class<VersionMap>("VersionMap")
        .Constructor<>()
        .Property("Count", [](VersionMap& map) { return static_cast<int>(map.Count()); })
        .Property("Keys", [](VersionMap& map) { return map.With(SortedNames); })
        .Method("Get", &VersionMap::Get, "key")
        .Method("Set", &VersionMap::Set, "key", "value")
        .Method("ContainsKey", contains, "key")
        .Method("Remove", &VersionMap::Remove, "key")
        .Method("Clear", [](VersionMap& map) { map.Replace({}); });
}

void RegisterTable(Registry& types) {
    using Table = VersionTable;
    const auto get = [](auto member) { return [member](Table& table) { return (table.*member).load(); }; };
    const auto set = [](auto member) { return [member](Table& table, int64_t to) { table.*member = to; }; };
    const auto getList = [](Table& table) { return table.list; };
    const auto setList = [](Table& table, const std::shared_ptr<VersionMap>& to) {
        const auto copy = [](const VersionMap::Entries& entries) { return entries; };
        table.list->Replace(to ? to->With(copy) : VersionMap::Entries());
    };
    types.Class<Table>("VersionTable")
        .Constructor<>()
        .Property("list", getList, setList)
        .Property("versionvalue", get(&Table::versionvalue), set(&Table::versionvalue))
        .Property("checkVersion", get(&Table::checkVersion), set(&Table::checkVersion))
        .Property("v", &Table::v)
        .Property("savePath", &Table::SavePath, &Table::SetSavePath)
        .Method("SaveFile", &Table::SaveFile)
        .Method("AddVersion", &Table::AddVersion, "record")
        .Method("AddDicObject", &Table::AddDicObject, "record")
        .Method("GetObject", &Table::GetObject, "fileName");
}

void RegisterManager(Registry& types) {
    using Manager = PacketDownLoadMgr;
    using Name = std::optional<std::string>;
    const auto getTable = [](Manager& manager) { return manager.localVersionFile; };
    const auto setTable = [](Manager& manager, std::shared_ptr<VersionTable> to) {
        if (!to) throw Error("expected a VersionTable, got nil");
        manager.localVersionFile = std::move(to);
    };
    const auto local = [](Manager& manager, const Name& name) { return manager.GetLocalVersion(name.value_or("")); };
    const auto pending = [](Manager& manager, const Name& name) {
        return manager.GetVersionFileObject(name.value_or(""));
    };
    types.Component<Manager>("PacketDownLoadMgr")
        .StaticProperty("Instance", &Manager::Instance)
        .Property("NeedDownCount", &Manager::NeedDownCount)
        .Property("allFileLength", &Manager::allFileLength)
        .Property("canDownLoad", &Manager::canDownLoad)
        .Property("curAllFile", &Manager::curAllFile)
        .Property("curNeed", &Manager::curNeed)
        .Property("curNeedDown", &Manager::curNeedDown)
        .Property("localVersionFile", getTable, setTable)
        .Method("StartDownLoad", &Manager::StartDownLoad, "d", "ver1", "url", "d1", "checkBig")
        .Method("GetLocalVersion", local, "name")
        .Method("GetVersionFileObject", pending, "name")
        .Method("StartBGDL", [](Manager&) {});
}

}  // namespace

void RegisterUpdateTypes(Registry& types) {
    RegisterRecord(types);
    RegisterMap(types);
    RegisterTable(types);
    RegisterManager(types);
}

}  // namespace tamrel

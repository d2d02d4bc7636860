#include "net_platform/utility/types.h"

#include "engine/object/type_builder.h"
#include "engine/script/lua_value.h"
#include "net_platform/utility/mobile_utility.h"

namespace tamrel {
namespace {

using Text = MobileUtility::Text;
using PackRecord = ZipVersionFile::ZipVersionFileObject;

HostValue ToHostValue(const LuaValue& value) {
    if (!value) return {};
    if (const auto flag = value.TryAs<bool>()) return *flag;
    if (const auto number = value.TryAs<int>()) return *number;
    if (const auto text = value.TryAs<std::string>()) return *text;
    if (const auto object = value.TryAs<HostRef>()) return *object;
    if (const auto texts = value.TryAs<std::vector<std::string>>()) return *texts;
    throw Error("the host takes booleans, integers, texts, lists of texts and its own objects");
}

std::string CallWithText(Text functionName, const std::optional<std::string>& json) {
    return MobileUtility::CallFunction(functionName, json.value_or(""));
}

std::string CallWithValues(Text functionName, const std::optional<std::vector<LuaValue>>& args) {
    std::vector<HostValue> values;
    if (args) std::ranges::transform(*args, std::back_inserter(values), ToHostValue);
    return MobileUtility::CallFunction1(functionName, values);
}

/// A script gives the two lists alone.
bool CopyGroupedPack(ZipVersionFile table, const PackRecord& item, Text oldPath, Text newPath, bool bIsOverride,
                     bool isLocal) {
    table.GroupMembers();
    return MobileUtility::CopyLuaFile(table, item, oldPath, newPath, bIsOverride, isLocal);
}

void RegisterValues(Registry& types) {
    using enum NetworkReachability;
    types.Enum<NetworkReachability>(
        "NetworkReachability",
        {{"NotReachable", NotReachable}, {"CarrierNetwork", CarrierNetwork}, {"LocalNetwork", LocalNetwork}});
    types.Class<HostObject>("HostObject");
    types.Record<PackRecord>("ZipVersionFileObject")
        .Setting("fileName", &PackRecord::fileName)
        .Setting("md5", &PackRecord::md5)
        .Setting("zipFileName", &PackRecord::zipFileName)
        .Setting("zipPosition", &PackRecord::zipPosition)
        .Setting("zipCount", &PackRecord::zipCount);
    types.Record<ZipVersionFile>("ZipVersionFile")
        .Setting("versionV", &ZipVersionFile::versionV)
        .Setting("zipList", &ZipVersionFile::zipList)
        .Setting("list1", &ZipVersionFile::list1);
}

/// Binds a row of the host table under its own name, with its own argument names. The name ends in a zero, as it is
/// the row's type's own text.
template <class Row>
void AddForward(TypeBuilder<void>& builder, const Row& row) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        builder.Function(Row::name.data(), row, row.argumentNames[I]...);
    }
    (std::make_index_sequence<Row::kArity>());
}

}  // namespace

void RegisterUtilityTypes(Registry& types) {
    RegisterValues(types);

    TypeBuilder<void> utility = types.Static("MobileUtility");
    utility.Function("CallFunction", &CallWithText, "functionName", "json")
        .Function("CallFunction1", &CallWithValues, "functionName", "args")
        .Function("GetInternetReachability", &MobileUtility::GetInternetReachability, "functionName")
        .Function("VantorSDKRequestDynamicPermissions", &MobileUtility::VantorSDKRequestDynamicPermissions)
        .Function("GetChannel", &MobileUtility::GetChannel)
        .Function("HttpDnsGetIP", &MobileUtility::HttpDnsGetIP, "domain")
        .Function("GetIMEIOrIDFA", &MobileUtility::GetIMEIOrIDFA)
        .Function("GetCpuInfo", &MobileUtility::GetCpuInfo)
        .Function("GetMobileName", &MobileUtility::GetMobileName)
        .Function("GetsystemMemorySize", &MobileUtility::GetsystemMemorySize)
        .Function("GetOperatingSystem", &MobileUtility::GetOperatingSystem)
        .Function("GetEnvironmentTickCount", &MobileUtility::GetEnvironmentTickCount)
        .Function("GetOAIDFromVexo", &MobileUtility::GetOAIDFromVexo)
        .Function("GetPlatofrmID", &MobileUtility::GetPlatofrmID)
        .Function("GetNotchScreenSize", &MobileUtility::GetNotchScreenSize)
        .Function("CopyLuaFile", &CopyGroupedPack, "zipVersionFile", "item", "oldPath", "newPath", "bIsOverride",
                  "isLocal")
        .Function("ReadByteFormStreampath", &MobileUtility::ReadByteFormStreampath, "path")
        .Function("UnZipFile", &MobileUtility::UnZipFile, "zipFile", "newPath", "bIsOverride")
        .Function("UnLZMA", &MobileUtility::UnLZMA, "zipFile", "newPath", "bIsOverride")
        .Function("InstallAPK", &MobileUtility::InstallAPK, "apkPath");
    std::apply([&](const auto&... rows) { (AddForward(utility, rows), ...); }, MobileUtility::kRows);
}

}  // namespace tamrel

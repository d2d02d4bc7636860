#pragma once

#include <optional>
#include <tuple>

#include "formats/zip_version_file.h"
#include "net_platform/utility/host_forward.h"

namespace tamrel {

enum class NetworkReachability { NotReachable, CarrierNetwork, LocalNetwork };

/// The bridge from the framework and the scripts to the host. Every call is synchronous. Unless it says otherwise,
/// a call whose host objects are missing does nothing, and one that fails is logged; both give an empty, zero or
/// false result.
class MobileUtility {
public:
    using Text = const std::string&;

    /// Null when there is none.
    static HostRef GetCurrentActivity();

    // Any method of the activity. An empty `json` means no argument.
    static std::string CallFunction(Text functionName, Text json);
    static std::string CallFunction1(Text functionName, std::span<const HostValue> args);
    static NetworkReachability GetInternetReachability(Text functionName);

    // The app's own calls to its activity: name, argument names, method. A failure of these reaches the caller.
    template <class Signature>
    using App = const ActivityForward<Signature>;
    // clang-format off
    static inline App<void(Text)> installApp{"installApp", {"path"}, "installApp"};
    static inline App<std::string()> GetAPPVersion{"GetAPPVersion", {}, "GetAPPVersion"};
    static inline App<std::string()> GetFilesDir{"GetFilesDir", {}, "GetFilesDir"};
    static inline App<void()> RestartApp{"RestartApp", {}, "RestartApp"};
    static inline App<std::string()> GetCNDHTTP{"GetCNDHTTP", {}, "GetCNDHTTP"};
    static inline App<void(Text, Text)> WriteSoFile{"WriteSoFile", {"path", "fileName"}, "WriteSoFile"};
    static inline App<void(Text)> LoadSOFile{"LoadSOFile", {"path"}, "LoadSoFile"};
    // clang-format on

    static void VantorSDKRequestDynamicPermissions();

    // What only forwards to a host object: name, argument names, object, method, the object that goes first, and the
    // label, level and result of a failure.
    template <class Signature>
    using Forward = const HostForward<Signature>;
    static constexpr LogLevel kError = LogLevel::Error, kInfo = LogLevel::Info;
    static constexpr HostPart kActivity = HostPart::Activity, kUtility = HostPart::Utility, kHelper = HostPart::Helper,
                              kResolver = HostPart::Resolver, kAssets = HostPart::AssetManager;

    // clang-format off
    // The utility object.
    static inline Forward<int()> GetMaxMemory{
        "GetMaxMemory", {}, kUtility, "GetMaxMemory", kActivity, {"GetMaxMemory:  ", kError}};
    static inline Forward<void()> InitCatchException{
        "InitCatchException", {}, kUtility, "InitCatchException", kActivity, {"InitCatchException:  "}};
    static inline Forward<void(Text)> SetAccount{
        "SetAccount", {"account"}, kUtility, "SetAccount", {}, {"SetAccount:  "}};
    static inline Forward<int()> GetAndroidSystemMemory{
        "GetAndroidSystemMemory", {}, kUtility, "GetAndroidSystemMemory", kActivity, {"GetAndroidSystemMemory: ", kInfo, -1}};
    static inline Forward<int()> GetAndroidRemianMemory{
        "GetAndroidRemianMemory", {}, kUtility, "GetAndroidRemianMemory", kActivity, {"GetAndroidRemianMemory: ", kInfo, -1}};
    static inline Forward<std::string()> GetMobileCarrier{
        "GetMobileCarrier", {}, kUtility, "GetMobileCarrier", kActivity, {"GetMobileCarrier: "}};
    static inline Forward<std::string()> GetNetworkType{
        "GetNetworkType", {}, kUtility, "GetNetworkType", kActivity, {"GetNetworkType: "}};
    static inline Forward<void()> Quit{
        "Quit", {}, kUtility, "MobileQuit", {}, {"Quit: "}};
    static inline Forward<void()> CheckPermissionsNeedObtain{
        "CheckPermissionsNeedObtain", {}, kUtility, "CheckPermissionsNeedObtain", kActivity, {"CheckPermissionsNeedObtain: "}};
    // clang-format on
    static std::string GetChannel();  ///< Asks only until it has a name.

    // The maker and the notch. Scripts choose the query that fits the brand.
    // clang-format off
    static inline Forward<std::string()> GetDeviceBrand{
        "GetDeviceBrand", {}, kHelper, "GetDeviceBrand", {}, {"GetDeviceBrand: "}};
    static inline Forward<std::string()> GetSafeInset{
        "GetSafeInset", {}, kHelper, "GetSafeInset", kActivity, {"GetSafeInset: "}};
    static inline Forward<int()> HWGetNotchSize{
        "HWGetNotchSize", {}, kHelper, "HWGetNotchSize", kActivity, {"HWGetNotchSize: "}};
    static inline Forward<int()> MiuiGetNotchSize{
        "MiuiGetNotchSize", {}, kHelper, "MiuiGetNotchSize", kActivity, {"MiuiGetNotchSize: "}};
    static inline Forward<int()> MZGetNotchSize{
        "MZGetNotchSize", {}, kHelper, "MZGetNotchSize", kActivity, {"MZGetNotchSize: "}};
    static inline Forward<bool()> HWHaveNotchInScreen{
        "HWHaveNotchInScreen", {}, kHelper, "HWHaveNotchInScreen", kActivity, {"HWHaveNotchInScreen: "}};
    static inline Forward<bool()> OppoHaveNotchInScreen{
        "OppoHaveNotchInScreen", {}, kHelper, "OppoHaveNotchInScreen", kActivity, {"OppoHaveNotchInScreen: "}};
    static inline Forward<bool()> VivoHaveNotchInScreen{
        "VivoHaveNotchInScreen", {}, kHelper, "VivoHaveNotchInScreen", kActivity, {"VivoHaveNotchInScreen: "}};
    static inline Forward<bool()> MiuiHaveNotchInScreen{
        "MiuiHaveNotchInScreen", {}, kHelper, "MiuiHaveNotchInScreen", kActivity, {"MiuiHaveNotchInScreen: "}};
    static inline Forward<bool()> MZHaveNotchInScreen{
        "MZHaveNotchInScreen", {}, kHelper, "MZHaveNotchInScreen", kActivity, {"MZHaveNotchInScreen: "}};

    // Name resolution.
    static inline Forward<void(Text, bool, int)> HttpDnsInit{
        "HttpDnsInit", {"appID", "debug", "timeout"}, kResolver, "init", kActivity, {"HttpDnsInit: "}};
    static inline Forward<void(Text, int, Text, bool, int)> HttpDnsInitWithKey{
        "HttpDnsInit", {"appID", "dnsid", "dnskey", "debug", "timeout"}, kResolver, "init", kActivity, {"HttpDnsInit: "}};
    static inline Forward<bool(Text)> HttpDnsSetOpenID{
        "HttpDnsSetOpenID", {"openID"}, kResolver, "JXSetDnsOpenId", {}, {"HttpDnsSetOpenID: "}};
    // clang-format on

    /// The first address. Once the main thread has used this class, any thread may call it.
    static std::string HttpDnsGetIP(Text domain);

    // The device.
    static std::string GetIMEIOrIDFA();
    static std::string GetCpuInfo();  ///< "arm64-v8a", "x86" or "armeabi-v7a"
    static std::string GetMobileName();
    static int GetsystemMemorySize();  ///< In megabytes.
    static std::string GetOperatingSystem();
    static int GetEnvironmentTickCount();  ///< Seconds since the system started; negative after about 25 days.
    static std::string GetOAIDFromVexo() { return ""; }
    static int GetPlatofrmID() { return 1; }
    static float GetNotchScreenSize() { return 0; }

    /// Copies a packaged pack to `newPath`, and cuts its members out into the platform folder; with `isLocal`, only
    /// the missing ones. Tells false after the first failure. A member whose name would leave the folder is logged and
    /// left out, and is no failure.
    static bool CopyLuaFile(const ZipVersionFile& zipVersionFile, const ZipVersionFile::ZipVersionFileObject& item,
                            Text oldPath, Text newPath, bool bIsOverride, bool isLocal);

    /// A packaged file by its full path or address; nothing, and no log entry, when it cannot be read.
    static std::optional<Bytes> ReadByteFormStreampath(Text path);

    // Packaged files by their name within the package. `CopyFile` may return before the copy is there.
    // clang-format off
    static inline Forward<void(Text, Text, bool)> CopyFile{
        "CopyFile", {"oldPath", "newPath", "bIsOverride"}, kUtility, "CopyFileThread", kAssets, {"CopyFile:  "}};
    // clang-format on
    static void UnZipFile(Text zipFile, Text newPath, bool bIsOverride);
    static void UnLZMA(Text zipFile, Text newPath, bool bIsOverride);

    // The app package and the store's self-update.
    static void InstallAPK(Text apkPath);
    // clang-format off
    static inline Forward<void(Text)> KRVUpdateInit{
        "KRVUpdateInit", {"channel"}, kUtility, "initSelfUpdateSDK", kActivity, {"KRVUpdateInit: "}};
    static inline Forward<void()> KRVUpdateDestroy{
        "KRVUpdateDestroy", {}, kUtility, "DestroyUpdate", {}, {"KRVUpdateDestroy: "}};
    static inline Forward<void()> KRVInitCustom{
        "KRVInitCustom", {}, kUtility, "initCustomDownLoader", kActivity, {"KRVInitCustom: "}};
    static inline Forward<bool(Text, Text)> KRVDownloadCustom{
        "KRVDownloadCustom", {"url", "apkName"}, kUtility, "startDownload", {}, {"KRVDownloadCustom: "}};
    static inline Forward<std::string(Text)> KRVGetCustomAPKPath{
        "KRVGetCustomAPKPath", {"url"}, kUtility, "GetApkPath", {}, {"KRVGetCustomAPKPath: "}};
    static inline Forward<void()> CheckNeedUpdate{
        "CheckNeedUpdate", {}, kUtility, "CheckNeedUpdate", {}, {"CheckNeedUpdate: "}};
    static inline Forward<void(bool)> StartSaveUpdate{
        "StartSaveUpdate", {"isUseKRV"}, kUtility, "StartSaveUpdate", {}, {"StartSaveUpdate: "}};
    // clang-format on

    /// Every row above, for the scripts.
    static auto Forwards() {
        return std::tie(installApp, GetAPPVersion, GetFilesDir, RestartApp, GetCNDHTTP, WriteSoFile, LoadSOFile,
                        GetMaxMemory, InitCatchException, SetAccount, GetAndroidSystemMemory, GetAndroidRemianMemory,
                        GetMobileCarrier, GetNetworkType, Quit, CheckPermissionsNeedObtain, GetDeviceBrand,
                        GetSafeInset, HWGetNotchSize, MiuiGetNotchSize, MZGetNotchSize, HWHaveNotchInScreen,
                        OppoHaveNotchInScreen, VivoHaveNotchInScreen, MiuiHaveNotchInScreen, MZHaveNotchInScreen,
                        HttpDnsInit, HttpDnsInitWithKey, HttpDnsSetOpenID, CopyFile, KRVUpdateInit, KRVUpdateDestroy,
                        KRVInitCustom, KRVDownloadCustom, KRVGetCustomAPKPath, CheckNeedUpdate, StartSaveUpdate);
    }
};

}  // namespace tamrel

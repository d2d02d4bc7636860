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

    static void VantorSDKRequestDynamicPermissions();

    static std::string GetChannel();  ///< Asks only until it has a name.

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

    // Packaged files by their name within the package; `CopyFile`, a row of the table below, may return before the
    // copy is there.
    static void UnZipFile(Text zipFile, Text newPath, bool bIsOverride);
    static void UnLZMA(Text zipFile, Text newPath, bool bIsOverride);

    // The app package.
    static void InstallAPK(Text apkPath);

    // What only forwards to the host, as the scripts see it. The store's self-update and `CopyFile` belong to the
    // files; the rest are the device queries.
    template <RowName Name, class Signature>
    using App = ActivityForward<Name, Signature>;  // a failure of these reaches the caller
    template <RowName Name, class Signature>
    using Forward = HostForward<Name, Signature>;
    static constexpr LogLevel kError = LogLevel::Error;
    static constexpr HostPart kActivity = HostPart::Activity, kUtility = HostPart::Utility, kHelper = HostPart::Helper,
                              kResolver = HostPart::Resolver, kAssets = HostPart::AssetManager;
    static constexpr std::string_view kTwoBlanks = "  ";

    // clang-format off
    static inline const auto kRows = std::tuple{
        App<"installApp", void(Text)>{.argumentNames = {"path"}},
        App<"GetAPPVersion", std::string()>{},
        App<"GetFilesDir", std::string()>{},
        App<"RestartApp", void()>{},
        App<"GetCNDHTTP", std::string()>{},
        App<"WriteSoFile", void(Text, Text)>{.argumentNames = {"path", "fileName"}},
        App<"LoadSOFile", void(Text)>{.argumentNames = {"path"}, .method = "LoadSoFile"},

        Forward<"GetMaxMemory", int()>{.target = kUtility, .first = kActivity, .level = kError, .blanks = kTwoBlanks},
        Forward<"InitCatchException", void()>{.target = kUtility, .first = kActivity, .blanks = kTwoBlanks},
        Forward<"SetAccount", void(Text)>{.target = kUtility, .argumentNames = {"account"}, .blanks = kTwoBlanks},
        Forward<"GetAndroidSystemMemory", int()>{.target = kUtility, .first = kActivity, .fallback = -1},
        Forward<"GetAndroidRemianMemory", int()>{.target = kUtility, .first = kActivity, .fallback = -1},
        Forward<"GetMobileCarrier", std::string()>{.target = kUtility, .first = kActivity},
        Forward<"GetNetworkType", std::string()>{.target = kUtility, .first = kActivity},
        Forward<"Quit", void()>{.target = kUtility, .method = "MobileQuit"},
        Forward<"CheckPermissionsNeedObtain", void()>{.target = kUtility, .first = kActivity},

        Forward<"GetDeviceBrand", std::string()>{.target = kHelper},
        Forward<"GetSafeInset", std::string()>{.target = kHelper, .first = kActivity},
        Forward<"HWGetNotchSize", int()>{.target = kHelper, .first = kActivity},
        Forward<"MiuiGetNotchSize", int()>{.target = kHelper, .first = kActivity},
        Forward<"MZGetNotchSize", int()>{.target = kHelper, .first = kActivity},
        Forward<"HWHaveNotchInScreen", bool()>{.target = kHelper, .first = kActivity},
        Forward<"OppoHaveNotchInScreen", bool()>{.target = kHelper, .first = kActivity},
        Forward<"VivoHaveNotchInScreen", bool()>{.target = kHelper, .first = kActivity},
        Forward<"MiuiHaveNotchInScreen", bool()>{.target = kHelper, .first = kActivity},
        Forward<"MZHaveNotchInScreen", bool()>{.target = kHelper, .first = kActivity},

        Forward<"HttpDnsInit", void(Text, bool, int)>{
            .target = kResolver, .first = kActivity, .argumentNames = {"appID", "debug", "timeout"}, .method = "init"},
        Forward<"HttpDnsInit", void(Text, int, Text, bool, int)>{
            .target = kResolver, .first = kActivity, .argumentNames = {"appID", "dnsid", "dnskey", "debug", "timeout"},
            .method = "init"},
        Forward<"HttpDnsSetOpenID", bool(Text)>{.target = kResolver, .argumentNames = {"openID"}, .method = "JXSetDnsOpenId"},

        Forward<"CopyFile", void(Text, Text, bool)>{
            .target = kUtility, .first = kAssets, .argumentNames = {"oldPath", "newPath", "bIsOverride"},
            .method = "CopyFileThread", .blanks = kTwoBlanks},
        Forward<"KRVUpdateInit", void(Text)>{
            .target = kUtility, .first = kActivity, .argumentNames = {"channel"}, .method = "initSelfUpdateSDK"},
        Forward<"KRVUpdateDestroy", void()>{.target = kUtility, .method = "DestroyUpdate"},
        Forward<"KRVInitCustom", void()>{.target = kUtility, .first = kActivity, .method = "initCustomDownLoader"},
        Forward<"KRVDownloadCustom", bool(Text, Text)>{
            .target = kUtility, .argumentNames = {"url", "apkName"}, .method = "startDownload"},
        Forward<"KRVGetCustomAPKPath", std::string(Text)>{
            .target = kUtility, .argumentNames = {"url"}, .method = "GetApkPath"},
        Forward<"CheckNeedUpdate", void()>{.target = kUtility},
        Forward<"StartSaveUpdate", void(bool)>{.target = kUtility, .argumentNames = {"isUseKRV"}},
    };
    // clang-format on

    /// The row that scripts call `Name`, called from C++: `MobileUtility::Call<"GetAPPVersion">()`.
    template <RowName Name, class... Args>
    static decltype(auto) Call(Args&&... args) {
        return std::get<RowIndex<Name, std::remove_const_t<decltype(kRows)>>()>(kRows)(std::forward<Args>(args)...);
    }
};

}  // namespace tamrel

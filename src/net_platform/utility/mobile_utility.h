#pragma once

#include <optional>

#include "engine/host/host_object.h"
#include "formats/zip_version_file.h"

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

    // The app. A failure of these reaches the caller.
    static void VantorSDKRequestDynamicPermissions();
    static void installApp(Text path);
    static std::string GetAPPVersion();
    static std::string GetFilesDir();
    static void RestartApp();
    static std::string GetCNDHTTP();
    static void WriteSoFile(Text path, Text fileName);
    static void LoadSOFile(Text path);

    // The utility object.
    static int GetMaxMemory();
    static void InitCatchException();
    static void SetAccount(Text account);
    static int GetAndroidSystemMemory();  ///< -1 when it cannot be had, as is the next.
    static int GetAndroidRemianMemory();
    static std::string GetMobileCarrier();
    static std::string GetNetworkType();
    static void Quit();
    static void CheckPermissionsNeedObtain();
    static std::string GetChannel();  ///< Asks only until it has a name.

    // The maker and the notch. Scripts choose the query that fits the brand.
    static std::string GetDeviceBrand();
    static std::string GetSafeInset();
    static int HWGetNotchSize();
    static int MiuiGetNotchSize();
    static int MZGetNotchSize();
    static bool HWHaveNotchInScreen();
    static bool OppoHaveNotchInScreen();
    static bool VivoHaveNotchInScreen();
    static bool MiuiHaveNotchInScreen();
    static bool MZHaveNotchInScreen();

    // Name resolution.
    static void HttpDnsInit(Text appID, bool debug, int timeout);
    static void HttpDnsInit(Text appID, int dnsid, Text dnskey, bool debug, int timeout);
    static bool HttpDnsSetOpenID(Text openID);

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
    static void CopyFile(Text oldPath, Text newPath, bool bIsOverride);
    static void UnZipFile(Text zipFile, Text newPath, bool bIsOverride);
    static void UnLZMA(Text zipFile, Text newPath, bool bIsOverride);

    // The app package and the store's self-update.
    static void InstallAPK(Text apkPath);
    static void KRVUpdateInit(Text channel);
    static void KRVUpdateDestroy();
    static void KRVInitCustom();
    static bool KRVDownloadCustom(Text url, Text apkName);
    static std::string KRVGetCustomAPKPath(Text url);
    static void CheckNeedUpdate();
    static void StartSaveUpdate(bool isUseKRV);
};

}  // namespace tamrel

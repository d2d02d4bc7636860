#pragma once

#include <string>
#include <string_view>

namespace tamrel {

/// The client's folders, and the switches of the Lua host. Set at start-up, before any worker reads them.
class Config {
public:
    static constexpr std::string_view abSuffix = ".tamrel";
    static constexpr std::string_view TamrelSuffix = "tamrel";

    static inline std::string dataPath, streamingAssetsPath, persistentDataPath;

    /// The name of the platform folder, in which all resources and scripts live.
    static inline std::string p = "Android";

    static inline bool openLuaSocket = false;
    static inline bool openLuaDebugger = false;
    static inline std::string zbsDir;  ///< The folder of the external Lua debugger.

    /// Copies the host's folders, and makes the platform folder.
    static void InitPath();

    static std::string PlatformFolder() { return persistentDataPath + "/" + p; }
    static std::string PackagedPlatformFolder() { return streamingAssetsPath + "/" + p; }

    /// Where a development project keeps the sources of its scripts and its tables.
    static std::string luaDir() { return dataPath + "/LuaSource/Lua"; }
    static std::string tableDir() { return dataPath + "/Art/LuaTable"; }
};

}  // namespace tamrel

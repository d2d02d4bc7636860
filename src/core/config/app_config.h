#pragma once

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace tamrel {

enum class AppType { Develop, Internal, HollantQuality, HollantPrev, HollantRelease };

/// A configuration text has named a key that the store holds already.
class RepeatedConfigKey : public Error {
public:
    explicit RepeatedConfigKey(std::string_view key) : Error("the configuration key \"{}\" is given twice", key) {}
};

/// The keys and values of the local and the remote configuration. Main thread only.
class AppConfig {
public:
    static constexpr AppType appType = AppType::Develop;
    static constexpr std::string_view configFileName = "ConfigINI.ini";
    static constexpr bool texturestream = true, openVersionCheak = true;
    static constexpr bool bIsEditorLocal = false, bIsLuaScriptsLocal = false;

    // Start-up copies these out of the store; they outlive a soft restart.
    static std::string ServerUrl;
    static inline std::string isDecrypt = "0";
    static inline std::string AppstoreID;
    static inline bool logenable = false;

    /// Adds the pairs of a packaged file. One that cannot be read is logged, and adds nothing.
    static void GetConfigINI(std::string_view path);

    /// Adds the pairs of a text. It ends with `RepeatedConfigKey` at a key that is present; the pairs before it stay.
    static void ReadConfigByString(ByteView dataList);

    /// Adds the pairs of the data folder's "ConfigINI.ini", or of the packaged one when that has none.
    static void ReadConfig();

    /// Empty for a key that is absent.
    static std::string GetConfigByKey(std::string_view key);

    /// A bool is true for "1" alone. A number that is missing or does not fit is an error.
    template <class T>
    static T GetConfig(std::string_view key) {
        std::string text = GetConfigByKey(key);
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return text == "1";
        } else {
            if (const auto number = ParseNumber<T>(text)) return *number;
            throw Error("the configuration key \"{}\" must hold a number, got \"{}\"", key, text);
        }
    }

    static bool IsRelease() { return GetConfig<bool>("RELEASE_ENABLE"); }

    /// Replaces the value of a key that is present.
    static void AddConfig(std::string key, std::string value) { configs[std::move(key)] = std::move(value); }
    static void ClearConfig() { configs.clear(); }

private:
    static inline TextMap<std::string> configs;
};

}  // namespace tamrel

#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace tamrel {

/// Says which settings an optional JSON file has, and where each one goes.
class SettingsFile {
public:
    template <class T>
    SettingsFile& Setting(const char* name, T& target) {
        readers[name] = [&target](const nlohmann::json& value) { value.get_to(target); };
        return *this;
    }

    /// A missing file changes nothing. A mistake is an error that names the file and the setting.
    void Read(const std::string& path) const;

private:
    TextMap<std::function<void(const nlohmann::json&)>> readers;
};

}  // namespace tamrel

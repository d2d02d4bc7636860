#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tamrel {

/// What the source tree's "pack.json" sets, under these names.
struct PackSettings {
    /// Shell patterns for the paths of resources, in which "*" also crosses folders.
    using Patterns = std::vector<std::string>;

    std::string url = "http://127.0.0.1:8080";  ///< Where the server folder will be served.
    int64_t version = 1;
    int64_t libraryVersion = 1;
    std::string appVersion = "1.0.0";
    Patterns onDemand;                          ///< Fetched on first use, instead of at start-up.
    Patterns packaged;                          ///< Also shipped inside the app folder.
    std::map<std::string, std::string> config;  ///< More keys for the remote configuration.

    /// Without the file the defaults hold. A mistake is an error that names the file and the setting.
    static PackSettings Read(const std::string& path);
};

bool MatchesAny(const PackSettings::Patterns& patterns, const std::string& path);

}  // namespace tamrel

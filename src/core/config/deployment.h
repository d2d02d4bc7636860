#pragma once

#include <string>
#include <vector>

namespace tamrel {

/// The values that differ from one deployment of the game to the next. The app folder's "settings.json" sets them
/// under these names.
struct Deployment {
    /// Each character of the group stands for the replacement. The file has it as ["abcd", "x"].
    struct Substitution {
        std::string group, replacement;
    };

    std::string appId = "100000001";
    std::string appKey = "00000000000000000000000000000000";
    std::string salt = "Tamrel-Client";    ///< 13 printable ASCII characters, for keys made from a pass phrase.
    std::string tripleDesIv = "Tamrel3D";  ///< 8 printable ASCII characters.
    std::string serverListUrl = "http://127.0.0.1/servers.json";  ///< Until the remote configuration names one.
    std::vector<Substitution> descrambler;

    static const Deployment& Current();

    /// Reads a folder's "settings.json"; without one the defaults hold. A mistake is an error that names the file and
    /// the setting, and changes nothing. Call it before any other thread runs.
    static void Load(const std::string& appFolder);
};

}  // namespace tamrel

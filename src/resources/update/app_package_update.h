#pragma once

#include "engine/io/http_client.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Fetches a newer app package and hands it to the host's installer. Start-up goes no further in this case.
class AppPackageUpdate : public Component {
public:
    struct Package {
        std::string url;
        std::string md5;  ///< In lower case, or it never matches.
        std::string version;
    };

    /// Tells true when an earlier download could be installed at once. Otherwise it starts one, which lasts as long
    /// as `host`, the start-up object, and is tried once.
    static bool Begin(SceneObject& host, const Package& package);

    /// Installs the file if it has this digest, and tells whether it has.
    static bool InstallApp(const std::string& path, std::string_view apk_md5);

    /// A routine that sends the player to the app's page in the store.
    static Routine GoToAppstore();

private:
    void OnDestroy() override { reqapk.Cancel(); }
    Routine ApkUpdate();

    HttpDownload reqapk;
};

}  // namespace tamrel

#pragma once

#include "core/config/app_config.h"
#include "pack/pack.h"
#include "pack/publish.h"
#include "resources/update/packet_down_load_mgr.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace tamrel {

/// A source tree, packed and served on loopback. With `TestFramework`, a whole update is
///
///     content.Write("scripts/Main.lua", "print(1)");
///     content.Publish(folder / "app");
///     content.StartUpdate();
///     StepUntil([&] { return content.updated; });
///
/// A program that uses it links `tamrel_pack` and `tamrel_resources`.
class TestContent {
public:
    /// Writes a file of the source tree, such as "pack.json" or "bundles/ui/bag.json".
    void Write(std::string_view name, ByteView bytes) const { folder.Write(fmt::format("source/{}", name), bytes); }

    /// Packs the tree and serves it. With a folder, the app's part is installed there.
    void Publish(const std::string& appFolder = "") {
        Pack(folder / "source", folder / "out", server.Url());
        server.ServeFolder(folder / "out/server");
        if (!appFolder.empty()) WriteFolder(appFolder, ReadFolder(folder / "out/app"));
    }

    /// The path under which the server has a resource with this content.
    static std::string PathOf(std::string_view name, ByteView bytes) {
        return fmt::format("/{}{}", name, DownloadVersionOf(bytes));
    }

    /// Starts the resource update as a new start of the app does, with the remote configuration.
    void StartUpdate() {
        PacketDownLoadMgr::Reset();
        AppConfig::ClearConfig();
        AppConfig::ReadConfigByString(ReadFile(folder / "out/server/config.ini"));
        checked = updated = false;
        PacketDownLoadMgr& downloads = PacketDownLoadMgr::Instance();
        downloads.LoadLocal();
        downloads.StartDownLoad([this] { updated = true; }, AppConfig::GetConfigByKey("ANDROID_CDN_VERSION"),
                                AppConfig::GetConfigByKey("ANDROID_CDN"), [this] { checked = true; }, true);
    }

    TempFolder folder;  ///< Holds "source" and "out".
    HttpServer server;
    bool checked = false, updated = false;
};

}  // namespace tamrel

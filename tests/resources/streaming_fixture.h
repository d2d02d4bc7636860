#pragma once

#include "base/digest.h"
#include "resources/resource_fixture.h"
#include "resources/update/packet_down_load_mgr.h"
#include "support/http_server.h"

namespace tamrel {

/// The framework with a content server on loopback, all of whose files are fetched on first use.
class StreamingTest : public ResourceTest {
protected:
    /// Makes these files the server's next version, and restarts the game.
    void Publish(const Files& files) {
        ++version;
        std::vector<VersionRecord> records;
        for (const auto& [name, bytes] : files) {
            records.push_back({Md5Of(bytes), name, std::ssize(bytes), false, version});
            server.Serve(UrlOf(name), bytes);
        }
        server.Serve(UrlOf(kVersionListName), WriteVersionList(records));
        Restart();
    }

    /// Takes everything down in the order of a soft restart, and runs the update again.
    void Restart() {
        EngineMainThreadDispatcher::Delete();
        PacketDownLoadMgr::Reset();
        for (SceneObject* root : GameRoot::GetRootObject())
            if (root != GameRoot::poolObject) Destroy(root);
        while (!GameRoot::poolObject->Children().empty()) Destroy(GameRoot::poolObject->Children().back());

        EngineMainThreadDispatcher::Create();
        server.ClearFaults();
        bool updated = false;
        PacketDownLoadMgr::Instance().StartDownLoad([&] { updated = true; }, std::to_string(version), server.Url(), {},
                                                    false);
        StepUntil([&] { return updated; });
        EnginePoolMgr::Init();
    }

    std::string UrlOf(std::string_view name) const { return fmt::format("/{}{}", name, version); }

    static bool IsRecorded(std::string_view name) {
        return PacketDownLoadMgr::Instance().GetLocalVersion(name) != nullptr;
    }

    HttpServer server;
    int version = 0;
};

}  // namespace tamrel

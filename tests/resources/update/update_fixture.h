#pragma once

#include "resources/types.h"
#include "resources/update/update_progress.h"
#include "support/test_content.h"
#include "support/test_framework.h"

namespace tamrel {

/// A client, a content server, and a record of what the start-up window was told.
class UpdateFixture : public TestFramework {
protected:
    UpdateFixture() {
        RegisterResourceTypes(types);
        UpdateProgress::display = [this](std::string_view title, std::string_view text, float progress, bool) {
            shown.push_back(fmt::format("{}|{}|{:.2f}", title, text, progress));
        };
    }

    ~UpdateFixture() override {
        PacketDownLoadMgr::Reset();
        UpdateProgress::display = {};
    }

    static PacketDownLoadMgr& Downloads() { return PacketDownLoadMgr::Instance(); }
    static std::string Local(std::string_view name) { return fmt::format("{}/{}", Config::PlatformFolder(), name); }

    void Update() {
        content.StartUpdate();
        AwaitUpdate();
    }

    void AwaitUpdate() {
        StepUntil([&] { return content.updated; });
    }

    /// Steps until the server has been asked for the path so many times.
    void AwaitRequests(std::string_view path, size_t count) {
        StepUntil([&] { return server.Count(path) >= count; });
    }

    TestContent content;
    HttpServer& server = content.server;
    std::vector<std::string> shown;
};

}  // namespace tamrel

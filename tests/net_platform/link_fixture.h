#pragma once

#include "net_platform/link/socket_client.h"
#include "support/loopback.h"
#include "support/test_framework.h"

namespace tamrel {

/// A script with a socket client `net`, whose table `hooks` notes every call in `heard`, and a server to connect it to.
class LinkFixture : public TestFramework {
protected:
    LinkFixture() {
        SetGlobal("port", listener.Port());
        RunLua(R"(
            heard = {}
            function note(...) heard[#heard + 1] = table.concat({...}, " ") end
            function noting(...)
                local hooks = {}
                for _, name in ipairs {...} do hooks[name] = function(self, ...) note(name, ...) end end
                return hooks
            end
            hooks = noting("OnMessage", "OnConnectSuccess", "OnConnectFaild", "OnConnectTimeout", "OnServerDic")
        )");
    }

    /// Makes the client, which looks the hooks up.
    void StartConnecting() { RunLua("net = SocketClient.New(hooks) net:Connect('node', '127.0.0.1', port)"); }

    void Connect() {
        StartConnecting();
        peer = listener.Accept();
        EXPECT_THAT(Hear(1), ElementsAre("OnConnectSuccess"));
    }

    /// Runs frames until there are so many notes, and takes all that there are.
    std::vector<std::string> Hear(int count) {
        StepUntil([&] { return RunLua<int>("return #heard") >= count; });
        return RunLua<std::vector<std::string>>("local all = heard heard = {} return all");
    }

    SocketClient& Net() { return *RunLua<Ref<SocketClient>>("return net"); }

    LoopbackListener listener;
    std::unique_ptr<LoopbackPeer> peer;
};

}  // namespace tamrel

/*
 * Tests the socket client over real loopback connections: framing, the codes reported at an end,
 * timeouts, back pressure, handlers and reconnects. A frame has a header of ten bytes, which opens
 * with a four-byte length, high byte first, that counts the header as well. The socket's own
 * thread reads and queues frames, and the script hooks run while the test steps frames. A new
 * client looks its hooks up, so a test that changes them does so before Connect.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/limits.h"
#include "base/scope_exit.h"
#include "link_fixture.h"
#include "net_platform/link/date_mgr.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

class Socket : public LinkFixture {
protected:
    Socket() {
        // Collects the codes that are broadcast apart from the hooks, so tests can compare both
        // ways of reporting.
        Messager::AddListenerInt(10000, [this](int code) { broadcasts.push_back(code); });
    }

    /// Sends and closes, and waits without running a frame until the client has queued it all.
    void SendLast(ByteView bytes) {
        peer->Send(bytes);
        peer.reset();
        WaitUntil([&] { return !Net().GetConnectState(); });
    }

    const Bytes three = WriteFrame({1, 1, "a"}) + WriteFrame({2, 2, "b"}) + WriteFrame({3, 3, "c"});
    std::vector<int> broadcasts;
};

TEST_F(Socket, DeliversAStreamWhereverItIsSplit) {
    Connect();
    // The three frames take 10, 15 and 11 bytes, 36 together, so the loop makes 37 passes and cuts
    // inside every header and body as well as at their borders. The zero byte in "he\0lo" shows
    // that bodies are counted, not ended by a zero, on the whole way into Lua.
    const Bytes stream = WriteFrame({-7, -1, ""}) + WriteFrame({8, 2, "he\0lo"s}) + WriteFrame({9, 3, "x"});
    for (size_t at = 0; at <= stream.size(); ++at) {
        // Hearing the leading frame shows that the first piece was received before the second one is sent.
        peer->Send(WriteFrame({1, 0, "lead"}) + stream.substr(0, at));
        StepUntil([&] { return RunLua<bool>("return #heard > 0"); });
        peer->Send(stream.substr(at));
        EXPECT_THAT(Hear(4),
                    ElementsAre("OnMessage 1 0 lead", "OnMessage -7 -1 ", "OnMessage 8 2 he\0lo"s, "OnMessage 9 3 x"));
    }
}

TEST_F(Socket, CarriesFramesLargerThanTheSystemsBuffers) {
    Connect();
    // The small second frame must follow the large one whole, although the system takes the 8 MB
    // in many pieces.
    RunLua("net:SendByLua(5, -6, ('x'):rep(8e6)) net:SendByLua(7, 8, '')");
    const Bytes large = WriteFrame({5, -6, Bytes(8'000'000, 'x')});
    // EXPECT_TRUE with == keeps a failure from printing megabytes, as EXPECT_EQ would.
    EXPECT_TRUE(peer->Receive(large.size() + 10) == large + WriteFrame({7, 8, ""}));
    peer->Send(large);
    EXPECT_TRUE(Hear(1).at(0) == "OnMessage 5 -6 " + large.substr(10));
}

TEST_F(Socket, ReportsHowAConnectionEnded) {
    Connect();
    // Frames queued before the close are delivered first and the end is reported last, with code 0
    // for an orderly close by the peer. A reset gives 10054 and the client's own Close gives 995.
    SendLast(WriteFrame({1, 1, "bye"}) + "\0\0\x10\0 announced, never sent");
    EXPECT_THAT(Hear(2), ElementsAre("OnMessage 1 1 bye", "OnServerDic 0 0"));

    Connect();
    peer->ResetOnClose();
    peer.reset();
    EXPECT_THAT(Hear(1), ElementsAre("OnServerDic 10054 0"));
    // Sending after the end drops the data without an error.
    RunLua("for i = 1, 3 do net:SendByLua(1, 1, 'dropped') end");

    Connect();
    RunLua("net:Close()");
    EXPECT_THAT(Hear(1), ElementsAre("OnServerDic 995 0"));

    // OnServerDic is optional: closing without it raises nothing. Two of the four connections end
    // by Close, yet 995 is broadcast once.
    RunLua("hooks.OnServerDic = nil");
    Connect();
    RunLua("net:Close()");
    Step(2);
    EXPECT_THAT(broadcasts, ElementsAre(0, 10054, 995));
}

TEST_F(Socket, ReportsWhyItCouldNotConnect) {
    listener.Stop();
    StartConnecting();
    EXPECT_THAT(Hear(1), ElementsAre("OnConnectFaild 10061"));
    EXPECT_EQ(LogEntriesWith(fmt::format("网络事件 10061    127.0.0.1:{}", listener.Port())).size(), 1U);

    RunLua("net = SocketClient.New(hooks)");
    // A port out of range is reported twice over, as a script error and at once through the hook
    // with 123456. Such a Connect does not count as the first, so ReConnect and SendByLua still
    // refuse.
    EXPECT_FAILS(RunLua("net:Connect('node', '127.0.0.1', 70000)"), "port");
    EXPECT_EQ(RunLua<std::string>("return heard[1]"), "OnConnectFaild 123456");
    EXPECT_FAILS(RunLua("net:ReConnect()"), "before the first Connect");
    EXPECT_FAILS(RunLua("net:SendByLua(1, 1, '')"), "before the first Connect");
}

TEST_F(Socket, TimesOutOnceAfterAMinuteAndStillConnectsLater) {
    // A listener whose queue is full leaves further attempts unanswered.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int full = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    const ScopeExit closeBoth([&] { close(full), close(filler); });
    // Each call gives 0 on success, so the chain stops at the first failure. The port was left 0
    // for the system to choose, and getsockname has to fetch it before the filler can connect and
    // take up the queue.
    ASSERT_FALSE(bind(full, raw, size) || listen(full, 0) || getsockname(full, raw, &size) ||
                 connect(filler, raw, size));
    SetGlobal("port", ntohs(address.sin_port));

    StartConnecting();
    // 59.9 seconds stay below the minute and the next step reaches 60.1. The two frames after that
    // must not report it again.
    Step(1, 59.9);
    EXPECT_THAT(Hear(0), IsEmpty());
    Step(3, 0.2);
    EXPECT_THAT(Hear(0), ElementsAre("OnConnectTimeout"));
    // Accepting the filler makes room in the queue, so the attempt that was still pending gets its
    // answer. A timeout is thus a notice and does not end the attempt.
    close(accept(full, nullptr, nullptr));
    EXPECT_THAT(Hear(1), ElementsAre("OnConnectSuccess"));
    Step(1, 100);
    EXPECT_THAT(Hear(0), IsEmpty());
}

TEST_F(Socket, ClosesAtALengthThatNoFrameMayHave) {
    // Lengths are read as signed numbers, so FF FF FF FE is -2. The allowed range runs from 10, a
    // bare header, to 16777216. The frame before a bad length is delivered, the frames after it
    // are not, since their borders can no longer be known.
    const struct {
        Bytes length;
        std::string_view error;
    } cases[] = {{"\0\0\0\x09"s, "at least 10, got 9"},
                 {"\0\0\0\0"s, "at least 10, got 0"},
                 {"\xFF\xFF\xFF\xFE"s, "at least 10, got -2"},
                 {"\x01\0\0\x01"s, "at most 16777216, got 16777217"},
                 {"\x77\x35\x94\0"s, "at most 16777216, got 2000000000"}};
    for (const auto& [length, error] : cases) {
        Connect();
        peer->Send(WriteFrame({1, 1, "before"}) + length + "\0\0\0\x01\0\x02"s + three);
        EXPECT_THAT(Hear(2), ElementsAre("OnMessage 1 1 before", "OnServerDic 10054 0"));
        EXPECT_EQ(ClaimLogged(error), 1);
        EXPECT_EQ(peer->Receive(), "");
    }
    EXPECT_THAT(broadcasts, testing::Each(10054));
    // The log shows the ten header bytes in decimal, here from the case with length -2.
    EXPECT_EQ(LogEntriesWith("\n255     255     255     254     0     0     0     1     0     2     ").size(), 1U);
}

TEST_F(Socket, StopsReadingWhileItsQueueIsFullAndLosesNoFrame) {
    Limits limits;
    // With a limit of one byte a single waiting frame fills the queue, so the socket's thread has
    // to wait for the script. The limits are global and are restored at the end of the test.
    limits.queuedFrameBytes = 1;
    Limits::Set(limits);
    const ScopeExit restore([] { Limits::Set({}); });
    // OnTick starts a new count in each frame and wastes 2 milliseconds; OnMessage checks that ids
    // have no gaps and keeps the largest count of one frame.
    RunLua(R"(
        got, most, inTick = 0, 0, 0
        -- A busy script, which the socket outruns by far unless it waits.
        function hooks:OnTick()
            inTick = 0
            local until_ = os.clock() + 0.002
            while os.clock() < until_ do end
        end
        function hooks:OnMessage(id, sequence, body)
            assert(id == got and #body == 990, 'out of order')
            got, inTick = got + 1, inTick + 1
            most = math.max(most, inTick)
        end)");
    Connect();
    constexpr int kFrames = 20'000;
    // Sending needs its own thread, because Send blocks once the client stops reading, and only
    // the frames run below make room again. 20000 frames of 1000 bytes are 20 MB.
    std::jthread sender([&] {
        for (int id = 0; id < kFrames; ++id) peer->Send(WriteFrame({id, 0, Bytes(990, 'x')}));
    });
    StepUntil([&] { return RunLua<int>("return got") == kFrames; });
    sender.join();
    // One receive of the socket at a time, and the frame that it ends in.
    EXPECT_LE(RunLua<int>("return most"), 66);

    // Closing does not wait for the socket's thread to find room that will never come.
    RunLua("got = 0");
    // This sender goes on until Send fails, which Close has to bring about; otherwise the join
    // below would never return.
    sender = std::jthread([&] {
        for (int id = 0; peer->Send(WriteFrame({id, 0, Bytes(990, 'x')})); ++id) {
        }
    });
    StepUntil([&] { return RunLua<int>("return got") > 0; });
    RunLua("net:Close()");
    sender.join();
}

TEST_F(Socket, LosesNoFrameToAnErrorInTheScript) {
    // The id is noted before the assert fails, so "2" is heard as well, and 3 follows in spite of
    // the error.
    RunLua("function hooks:OnMessage(id) note(id) assert(id ~= 2, 'bad message') end");
    Connect();
    SendLast(three);
    EXPECT_THAT(Hear(4), ElementsAre("1", "2", "3", "OnServerDic 0 0"));
    EXPECT_EQ(ClaimLogged("bad message"), 1);
}

TEST_F(Socket, NamesARequiredFunctionThatIsMissing) {
    RunLua("hooks.OnMessage = nil");
    Connect();
    SendLast(WriteFrame({1, 1, ""}));
    // Waits for the note of the end, by which time the frame before it has been handled.
    Hear(1);
    EXPECT_LOGGED("no function \"OnMessage\"");
}

TEST_F(Socket, DropsTheRestWhenOnMessageClosesOrDestroysIt) {
    // The hook calls act as a global, so the second half can swap the action without a new hook.
    // Closing drops frames 2 and 3 but still reports the end; destroying the object reports
    // nothing, and the connection closes within the next frames.
    RunLua("function hooks:OnMessage(id) note(id) act() end function act() net:Close() end");
    Connect();
    peer->Send(three);
    EXPECT_THAT(Hear(2), ElementsAre("1", "OnServerDic 995 0"));

    RunLua("function act() SceneObject.Destroy(net.sceneObject) end");
    Connect();
    peer->Send(three);
    EXPECT_THAT(Hear(1), ElementsAre("1"));
    Step(2);
    EXPECT_EQ(peer->Receive(), "");
}

TEST_F(Socket, StartsAfreshWhenOnMessageReconnects) {
    RunLua("function hooks:OnMessage(id) note(id) if id == 1 then net:ReConnect() end end");
    Connect();
    // Twelve of the last frame's 14 bytes are sent. Frames 2 and 3 and this remainder belong to
    // the old connection; if the remainder were kept, frame 5 would be read from the wrong place.
    peer->Send(three + WriteFrame({4, 4, "half"}).substr(0, 12));
    EXPECT_THAT(Hear(2), ElementsAre("1", "OnConnectSuccess"));
    EXPECT_EQ(peer->Receive(), "");
    peer = listener.Accept();
    peer->Send(WriteFrame({5, 5, "new"}));
    EXPECT_THAT(Hear(1), ElementsAre("5"));
}

TEST_F(Socket, RunsNativeHandlersOnItsThreadAndScriptHandlersInOrder) {
    Connect();
    std::atomic<std::thread::id> thread;
    // A native handler takes its frame away from OnMessage and runs on the socket's thread, hence
    // the atomic. Its error is logged and the later frames still arrive.
    Net().AddEvent(1, [&](const NetPacket& packet) {
        thread = std::this_thread::get_id();
        throw Error("handler got {}", packet.msgData);
    });
    RunLua("net:AddEvent(3, function(p) note(p.length, p.msgid, p.sequence, p.msgData) end)");
    // An id keeps its first handler, whether native or script: both additions are refused with a
    // log entry. Had they replaced the first ones, error would be raised for frames 1 and 3.
    RunLua("net:AddEvent(1, error) net:AddEvent(3, error)");
    EXPECT_EQ(ClaimLogged("重复添加  事件"), 2);
    peer->Send(three);
    EXPECT_THAT(Hear(2), ElementsAre("OnMessage 2 2 b", "11 3 3 c"));
    EXPECT_LOGGED("handler got a");
    EXPECT_NE(thread.load(), std::this_thread::get_id());
}

TEST_F(Socket, KeepsConnectionsApartInAReconnectStorm) {
    // The hook accepts nothing but the current round's flood, so a frame left from an earlier
    // connection, or a ping reply that strays into OnMessage, raises an error.
    RunLua("function hooks:OnMessage(id, sequence, body) last = id assert(id == round and body == 'flood') end");
    Connect();
    auto& date = SceneObject::New("Clock").AddComponent<DateMgr>();
    // Sends from a second thread while connections come and go. It holds the link itself and stops
    // when the jthread is destroyed.
    const std::jthread sender([link = Net().Link()](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(50)))
            link->Send({1, 1, "up"});
    });
    std::vector<std::jthread> floods;
    for (int round = 1; round <= 150; ++round) {
        // The round is set before the reconnect and no frame runs in between, so old frames still
        // queued have to be discarded by then.
        SetGlobal("round", round);
        RunLua(round % 3 ? "net:ReConnect()" : "net:Close() net:ReConnect()");
        date.StartPingTime(Net());
        // Each pair of frames is cut after 7 bytes, inside the first header, so a reconnect often
        // meets an incomplete one. The thread then reads until its connection is closed.
        floods.emplace_back([flooded = listener.Accept(), round] {
            const Bytes bytes = WriteFrame({round, 0, "flood"}) + WriteFrame({DateMgr::kReply, 0, "\x08\x01"});
            for (int i = 0; i < 2000 && flooded->Send(bytes.substr(0, 7)) && flooded->Send(bytes.substr(7)); ++i) {
            }
            while (!flooded->Receive().empty()) {
            }
        });
        // Odd rounds wait until their flood is heard; even ones reconnect at once, perhaps before
        // a frame has arrived.
        if (round % 2) StepUntil([&] { return RunLua<bool>("return last == round"); });
    }
    // Ends the last connection, so the last flood thread sees the end and can be joined.
    Net().Close();
}

}  // namespace
}  // namespace tamrel

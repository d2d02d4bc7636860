/*
 * Checks a clock that follows a server: first its calendar on its own in several time zones, then
 * the component that pings the server and reports to Lua. Time is moved by hand, so the reported
 * milliseconds can be compared exactly. The fixture connects, starts the pings and consumes the
 * first one before a test begins.
 */
#include "net_platform/link/date_mgr.h"

#include <chrono>

#include "link_fixture.h"

namespace tamrel {
namespace {

using namespace std::chrono;

int64_t Utc(year_month_day date, minutes time) {
    return duration_cast<milliseconds>((sys_days(date) + time).time_since_epoch()).count();
}

void SetZone(const char* zone) {
    // The zone belongs to the whole process and stays set after a test, so each user of local time
    // here sets its own first.
    setenv("TZ", zone, 1);
    tzset();
}

TEST(GameClock, ReportsMidnightInTheDevicesZone) {
    // POSIX zones count westwards, so "CST-8" is 8 hours ahead of UTC. The second zone has
    // daylight saving time, which makes days of 23 and 25 hours.
    constexpr const char *kEast = "CST-8", *kWest = "EST5EDT,M3.2.0,M11.1.0";
    const struct {
        const char* zone;
        int64_t midnight;
        int weekBefore, weekAfter, hoursOfNewDay;
    } cases[] = {
        {kEast, Utc(2024y / 6 / 15, 16h), 6, 7, 24}, {kEast, Utc(2023y / 12 / 31, 16h), 7, 1, 24},
        {kWest, Utc(2024y / 7 / 3, 4h), 2, 3, 24},   {kWest, Utc(2025y / 1 / 1, 5h), 2, 3, 24},
        {kWest, Utc(2024y / 3 / 10, 5h), 6, 7, 23},  {kWest, Utc(2024y / 11 / 3, 4h), 6, 7, 25},
    };
    ManualClock clock;
    for (const auto& [zone, midnight, weekBefore, weekAfter, hoursOfNewDay] : cases) {
        SCOPED_TRACE(midnight);
        SetZone(zone);
        GameClock time;
        const auto changeAfter = [&](double seconds) {
            clock.Advance(seconds);
            return time.TakeReport(true)->dayChange;
        };
        time.NoteReply(midnight - 1500);
        // The first report gives the current weekday, with Sunday as 7, no days passed and the
        // coming midnight. 1.5 seconds remain, so one second later there is nothing to report and
        // after two the day has changed.
        EXPECT_THAT(changeAfter(0), testing::Optional(testing::FieldsAre(weekBefore, 0, midnight)));
        EXPECT_FALSE(changeAfter(1));
        EXPECT_THAT(changeAfter(1),
                    testing::Optional(testing::FieldsAre(weekAfter, 1, midnight + hoursOfNewDay * 3'600'000)));
        EXPECT_FALSE(changeAfter(1));
        // The 5 hours make up for daylight saving time. Without them the last case would land at
        // 23:00 on 2 November 2025, one calendar day short.
        time.NoteReply(midnight + milliseconds(days(365) + 5h).count());
        EXPECT_EQ(changeAfter(0).value().days, 365);
    }
}

class Date : public LinkFixture {
protected:
    Date() {
        SetZone("UTC0");
        Connect();
        RunLua(R"(
            date = SceneObject.New("Clock"):AddComponent(DateMgr)
            date:StartPingTime(net)
            reports = noting("TimePassDay", "SetTime")
        )");
        ExpectPing();
    }

    void ExpectPing() { EXPECT_EQ(peer->Receive(10), WriteFrame({1009, 1, ""})); }

    /// Returns once the client has dealt with it.
    void Reply(ByteView body) {
        // Frames are handled in order, so once the second message is heard the reply before it has
        // been dealt with.
        peer->Send(WriteFrame({1010, 0, body}) + WriteFrame({1, 1, "after"}));
        EXPECT_THAT(Hear(1), ElementsAre("OnMessage 1 1 after"));
    }

    std::vector<std::string> Report() {
        RunLua("date:SetLuaTable(reports)");
        return Hear(0);
    }

    // Field 1 as a protobuf varint: 0x60 + (0x54 << 7) + (3 << 14) = 60000 milliseconds.
    static constexpr ByteView kOneMinute = "\x08\xE0\xD4\x03";
};

TEST_F(Date, FollowsTheServerAtItsOwnSpeed) {
    EXPECT_THAT(Report(), IsEmpty());
    Step(1, 0);
    clock.Advance(0.25);
    Reply(kOneMinute);
    Step(1, 1);
    // The ping was out for 250 ms, and half of that is taken as the way back: 60000 + 125 + 1000
    // for the step. Day 0 of the epoch was a Thursday, hence 4.
    EXPECT_THAT(Hear(0), ElementsAre("TimePassDay 4 0 86400000 61125", "SetTime 61125 1 125"));

    RunLua("date.TimeP = 2");
    // At double speed one second of real time adds 2000 ms.
    Step(1, 1);
    EXPECT_THAT(Hear(0), ElementsAre("SetTime 63125 2 125"));
    EXPECT_EQ(RunLua<float>("date.TimeP = -1 return date.TimeP"), 1);
}

TEST_F(Date, PingsWithoutFramesAndShowsAMissingReply) {
    Reply(kOneMinute);
    // No frame is stepped here, so the next ping has to come from elsewhere than the frame loop.
    clock.Advance(3.5);
    ExpectPing();
    // The number breaks off after a byte that promises more.
    Reply("\x08\xFF");
    EXPECT_LOGGED("must hold an Int64Value");
    // This is a well-formed number, 2^63 - 1, but far outside what a calendar can hold.
    Reply("\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F");
    EXPECT_LOGGED("is no date");
    clock.Advance(2);
    // Neither bad reply moved the clock: 60000 plus 3.5 and 2 seconds. The second ping has gone
    // unanswered for 2 seconds, and half of that is shown as the delay.
    EXPECT_EQ(Report().at(1), "SetTime 65500 5.5 1000");
    RunLua("net:Close()");
    EXPECT_THAT(Report(), ElementsAre("SetTime 65500 0 9999"));
}

TEST_F(Date, MayGoBeforeOrAfterItsClient) {
    RunLua("SceneObject.Destroy(date.sceneObject)");
    Step();
    // The reply now arrives with its receiver gone and must be passed over.
    Reply(kOneMinute);

    RunLua("SceneObject.Destroy(net.sceneObject)");
    Connect();
    RunLua("date = SceneObject.New('Clock'):AddComponent(DateMgr) date:StartPingTime(net)");
    RunLua("SceneObject.Destroy(net.sceneObject)");
    Step();
    Connect();
    // The same component, having outlived its first client, must be able to start again with a new
    // one.
    RunLua("date:StartPingTime(net)");
    ExpectPing();
    Reply(kOneMinute);
    EXPECT_EQ(Report().size(), 2U);
}

}  // namespace
}  // namespace tamrel

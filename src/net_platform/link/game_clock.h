#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "base/clock.h"

namespace tamrel {

/// The server's time as the client estimates it from pings and their replies. Any thread may use it. Times are in
/// Unix milliseconds, and days are those of the device's time zone.
class GameClock {
public:
    static constexpr double kPingInterval = 3;
    static constexpr int kPingWithoutConnection = 9999;

    struct DayChange {
        int week;  ///< Monday is 1, and Sunday 7.
        int days;
        int64_t nextMidnight;
    };

    struct Report {
        int64_t gameTime;
        double secondsPassed;  ///< Of game time, since the last report.
        int pingTime;
        std::optional<DayChange> dayChange;  ///< The first report has one of 0 days.
    };

    /// How fast game time runs between replies. Anything but a positive number counts as 1.
    float Speed();
    void SetSpeed(float to);

    /// Real seconds since the last ping that was due.
    double SincePing();
    void SetSincePing(double seconds);

    /// Whether the interval is over, which starts the next one.
    bool TakePingTurn();

    /// Call it before the ping leaves: the reply may be quicker than the sender.
    void NotePing();

    /// A time outside the years 1 to 9999 is an error.
    void NoteReply(int64_t serverTime);

    /// Gives nothing before the first reply.
    std::optional<Report> TakeReport(bool connected);

private:
    /// Locks, and brings the times up to now.
    std::unique_lock<std::mutex> CatchUp();
    std::optional<DayChange> TakeDayChange(int64_t now);

    std::mutex mutex;
    double caughtUpAt = Clock::Now();
    double gameTime = 0;
    float speed = 1;
    double sincePing = 0;

    std::optional<double> pingSentAt;  ///< While a ping is outstanding.
    double halfRoundTrip = 0;          ///< In milliseconds.

    std::optional<double> reportedTime;  ///< Set by the first reply.
    int64_t referenceDay = 0;
    bool dayReported = false;
};

}  // namespace tamrel

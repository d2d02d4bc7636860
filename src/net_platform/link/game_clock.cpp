/*
 * Runs an estimate of the server's time on from the last reply. CatchUp is the common entry: it
 * locks, moves the times up to the present and returns the lock, which the calling method holds
 * until it ends. NoteReply then corrects the estimate, and TakeReport gives out what has changed
 * since the previous report.
 */
#include "net_platform/link/game_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"
#include "base/local_time.h"

namespace tamrel {
namespace {

constexpr int64_t kDay = 24 * 60 * 60 * 1000;
constexpr int64_t kEarliest = -62'135'596'800'000, kLatest = 253'402'300'799'999;

/// Rounded to the clock's own resolution, so that 125 ms are never cut down to 124.
double MillisecondsBetween(double from, double to) {
    return std::round((to - from) * 1e9) / 1e6;
}

// Division cuts toward zero, so a negative remainder takes one day more: -1 ms gives 0 - 1 = -1,
// while exactly -kDay stays -1.
int64_t LocalDayOf(int64_t time) {
    const int64_t wall = WallTimeAt(time);
    return wall / kDay - (wall % kDay < 0 ? 1 : 0);
}

/// The zone's offset may change around that midnight, so both the earlier and the later one are tried.
int64_t StartOfLocalDay(int64_t day) {
    const int64_t wall = day * kDay;
    const auto withOffsetAt = [&](int64_t time) { return wall - (WallTimeAt(time) - time); };
    // With a constant offset of two hours both candidates are wall - 7,200,000. If they differ and
    // the early one still falls on the day before, the late one is taken.
    const auto [early, late] = std::minmax({withOffsetAt(wall - kDay), withOffsetAt(wall + kDay)});
    return LocalDayOf(early) == day ? early : late;
}

}  // namespace

std::unique_lock<std::mutex> GameClock::CatchUp() {
    std::unique_lock lock(mutex);
    const double now = Clock::Now();
    const double elapsed = MillisecondsBetween(std::exchange(caughtUpAt, now), now);
    // At speed 2, 500 real milliseconds add 1000. The cap keeps the later conversions to int64_t
    // and to a date in range.
    gameTime = std::min(gameTime + elapsed * speed, static_cast<double>(kLatest));
    sincePing += elapsed / 1000;
    // This grows while a reply is awaited, so a slow connection shows in the reports before the
    // reply comes. A ping sent 80 ms ago gives 40.
    if (pingSentAt) halfRoundTrip = MillisecondsBetween(*pingSentAt, now) / 2;
    return lock;
}

float GameClock::Speed() {
    const auto lock = CatchUp();
    return speed;
}

void GameClock::SetSpeed(float to) {
    const auto lock = CatchUp();
    // CatchUp has already counted the time so far at the old speed. NaN fails the comparison and
    // becomes 1 too.
    speed = to > 0 && std::isfinite(to) ? to : 1;
}

double GameClock::SincePing() {
    const auto lock = CatchUp();
    return sincePing;
}

void GameClock::SetSincePing(double seconds) {
    const auto lock = CatchUp();
    sincePing = seconds;
}

bool GameClock::TakePingTurn() {
    const auto lock = CatchUp();
    if (sincePing <= kPingInterval) return false;
    // Starting from 0 drops missed turns: after a stall of 10 seconds one ping is due, not three.
    sincePing = 0;
    return true;
}

void GameClock::NotePing() {
    const auto lock = CatchUp();
    pingSentAt = caughtUpAt;
}

void GameClock::NoteReply(int64_t serverTime) {
    if (serverTime < kEarliest || serverTime > kLatest) throw Error("the server's time {} is no date", serverTime);
    const auto lock = CatchUp();
    pingSentAt.reset();
    // CatchUp has just measured the trip, so a reply of 1,000,000 to a ping sent 80 ms ago sets
    // 1,000,040.
    gameTime = static_cast<double>(serverTime) + halfRoundTrip;
    // Later replies leave the baseline alone, so their correction appears in the next
    // secondsPassed, which can be negative.
    if (reportedTime) return;
    reportedTime = gameTime;
    referenceDay = LocalDayOf(static_cast<int64_t>(gameTime));
}

std::optional<GameClock::Report> GameClock::TakeReport(bool connected) {
    const auto lock = CatchUp();
    if (!reportedTime) return std::nullopt;
    const auto now = static_cast<int64_t>(gameTime);
    return Report{.gameTime = now,
                  .secondsPassed = (gameTime - std::exchange(*reportedTime, gameTime)) / 1000,
                  .pingTime = pingSentAt && !connected ? kPingWithoutConnection : static_cast<int>(halfRoundTrip),
                  .dayChange = TakeDayChange(now)};
}

std::optional<GameClock::DayChange> GameClock::TakeDayChange(int64_t now) {
    const int64_t today = LocalDayOf(now);
    const auto days = static_cast<int>(today - std::exchange(referenceDay, today));
    // The exchange comes first so that the first report gets past this check even with 0 days.
    if (std::exchange(dayReported, true) && days == 0) return std::nullopt;
    const int dayOfWeek = DateTime::Of(today * kDay).dayOfWeek;
    return DayChange{dayOfWeek == 0 ? 7 : dayOfWeek, days, StartOfLocalDay(today + 1)};
}

}  // namespace tamrel

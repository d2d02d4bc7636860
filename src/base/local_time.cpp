/*
 * Shifts Unix time by the local offset, then splits the result into calendar fields.
 */
#include "base/local_time.h"

#include <ctime>

#include "base/clock.h"

namespace tamrel {
namespace {

time_t WholeSeconds(int64_t milliseconds) {
    // Division cuts towards zero, so negative remainders need one second less: -1 ms gives second
    // -1, and Of adds millisecond 999.
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

}  // namespace

int64_t WallTimeAt(int64_t unixMilliseconds) {
    const time_t seconds = WholeSeconds(unixMilliseconds);
    tm local{};
    localtime_r(&seconds, &local);
    return unixMilliseconds + local.tm_gmtoff * 1000;
}

int64_t WallTimeNow() {
    return WallTimeAt(Clock::UnixMilliseconds());
}

DateTime DateTime::Of(int64_t wallTime) {
    const time_t seconds = WholeSeconds(wallTime);
    tm parts{};
    // The wall time already contains the zone's offset; localtime_r would add it twice.
    gmtime_r(&seconds, &parts);
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = static_cast<int>((wallTime % 1000 + 1000) % 1000),
            .dayOfWeek = parts.tm_wday};
}

}  // namespace tamrel

#pragma once

#include <cstdint>

namespace tamrel {

// Wall time is what the device's clock shows, counted in milliseconds from 1970-01-01 00:00 as if that were UTC.

int64_t WallTimeAt(int64_t unixMilliseconds);
int64_t WallTimeNow();

/// A wall time as a calendar shows it.
struct DateTime {
    static DateTime Of(int64_t wallTime);

    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  ///< 0 is Sunday.
};

}  // namespace tamrel

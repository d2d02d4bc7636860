#pragma once

#include <cstdint>

namespace tamrel {

/// The one source of real time, from which game time is derived. Any thread may read it.
class Clock {
public:
    /// Seconds since the process started. Never runs backwards.
    static double Now();

    /// The time of day, in milliseconds since 1970 (UTC).
    static int64_t UnixMilliseconds();
};

/// Stops the clock for as long as it lives; time then passes only through `Advance`.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    void Advance(double seconds);

    /// From now on, each reading of `Clock::Now` first moves the clock on by this much, as work that takes time would.
    void AdvanceOnEachRead(double seconds);

    /// Sets the time of day, as a user might; `Clock::Now` is not affected.
    void SetUnixMilliseconds(int64_t milliseconds);
};

}  // namespace tamrel

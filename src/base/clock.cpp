/*
 * Serves process time and time of day, from the system clocks or, while manual is set, from
 * atomics that ManualClock moves. This state is shared by the whole process, and both switches are
 * arranged so that Now carries on from its last value.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace tamrel {
namespace {

constexpr int64_t kPerMillisecond = 1'000'000;
constexpr double kPerSecond = 1e9;

template <class SystemClock>
int64_t Nanoseconds() {
    return std::chrono::nanoseconds(SystemClock::now().time_since_epoch()).count();
}

// All in nanoseconds.
std::atomic<int64_t> origin = Nanoseconds<std::chrono::steady_clock>();
std::atomic<int64_t> manualElapsed, manualUnix, manualStepPerRead;
std::atomic<bool> manual;

int64_t Elapsed() {
    if (!manual) return Nanoseconds<std::chrono::steady_clock>() - origin;
    const int64_t step = manualStepPerRead;
    // The atomic += yields the new value, so a reading already includes its own step.
    return step ? manualElapsed += step : manualElapsed.load();
}

int64_t NanosecondsOf(double seconds) {
    return std::llround(seconds * kPerSecond);
}

}  // namespace

double Clock::Now() {
    return static_cast<double>(Elapsed()) / kPerSecond;
}

int64_t Clock::UnixMilliseconds() {
    return (manual ? manualUnix.load() : Nanoseconds<std::chrono::system_clock>()) / kPerMillisecond;
}

ManualClock::ManualClock() {
    // Still reads the real clock, because manual is set only at the end.
    manualElapsed = Elapsed();
    manualUnix = Nanoseconds<std::chrono::system_clock>();
    manual = true;
}

ManualClock::~ManualClock() {
    manualStepPerRead = 0;
    // Shifts the origin so that real time resumes from the manual time: stopped at 5 s and
    // advanced by 60, Now goes on from 65.
    origin = Nanoseconds<std::chrono::steady_clock>() - manualElapsed;
    manual = false;
}

void ManualClock::Advance(double seconds) {
    const int64_t step = NanosecondsOf(seconds);
    manualElapsed += step;
    manualUnix += step;
}

void ManualClock::AdvanceOnEachRead(double seconds) {
    manualStepPerRead = NanosecondsOf(seconds);
}

void ManualClock::SetUnixMilliseconds(int64_t milliseconds) {
    manualUnix = milliseconds * kPerMillisecond;
}

}  // namespace tamrel

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tamrel {

/// Carries work from any thread to the one that calls `Deliver`.
class Mailbox {
public:
    void Post(std::function<void()> work);

    /// Runs what was posted before this call, in order. A failure is logged and the rest still runs.
    void Deliver();

    /// Drops what is waiting without running it.
    void Discard() { TakeAll(); }

private:
    std::vector<std::function<void()>> TakeAll();

    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace tamrel

#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <thread>

#include "base/bytes.h"
#include "base/callback.h"
#include "formats/texture_pack.h"

namespace tamrel {

class CURLE_Engine;

/// Fetches byte ranges of one file over a few connections, on threads that last only while there is work. A range is
/// asked for again until it arrives whole, or the server answers 404. Destroying it breaks the transfers off.
class RangeFetcher {
public:
    /// Runs on a download thread. When it fails, the range is fetched again.
    using Receiver = Callback<void(ByteView)>;

    /// `onDrained` runs on each download thread as it ends. It must not wait for a caller of `Fetch`.
    RangeFetcher(std::string url, Action onDrained);
    ~RangeFetcher();

    /// Any thread may call this.
    void Fetch(MyFileInfo range, Receiver receiver);

private:
    struct Request {
        MyFileInfo range;
        Receiver receiver;
    };

    struct Slot {
        std::unique_ptr<CURLE_Engine> transfer;  ///< Keeps its connection from one thread to the next.
        bool busy = false;
        std::jthread thread;
    };

    void Serve(Slot& slot, const std::stop_token& stop);
    std::optional<Request> Next(Slot& slot, const std::stop_token& stop);
    bool Download(Slot& slot, const Request& request, const std::stop_token& stop);

    const std::string url;
    const Action onDrained;
    std::mutex mutex;
    std::deque<Request> downloadQueue;
    std::array<Slot, 3> slots;
};

}  // namespace tamrel

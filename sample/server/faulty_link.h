#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tamrel {

/// How a `FaultyLink` spoils its connections. The same seed spoils the same connections, counted as they come.
struct FaultPlan {
    const char* name = "link";  ///< For the log, which tells each fault.
    uint32_t seed = 1;
    int spoiled = 0;       ///< The connections after these pass unharmed.
    int stallPercent = 0;  ///< A stall holds the answer back for up to 1.5 s.
    int cutPercent = 0;    ///< A cut closes the connection after some bytes of the answer, at most `longestCut`.
    int resetPercent = 0;  ///< A reset refuses the connection with an RST, before anything is said.
    size_t longestCut = 1;
};

/// Passes TCP connections on loopback on to a port, and spoils some of them, so that a client can be seen to cope.
/// It runs on a thread of its own for as long as it lives.
class FaultyLink {
public:
    FaultyLink(uint16_t target, const FaultPlan& plan);
    ~FaultyLink();

    uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace tamrel

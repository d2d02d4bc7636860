#include <filesystem>
#include <map>
#include <random>

#include <fmt/ranges.h>
#include <malloc.h>
#include <unistd.h>

#include "app/sample_game.h"
#include "world/big_world.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtimes have it; the compiler's packages lack the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tamrel {
namespace {

/// What the process holds at one moment.
struct Holdings {
    long threads, descriptors;
    size_t heap, resident;
};

long EntriesOf(const char* folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return std::distance(begin(entries), end(entries));
}

/// Bytes in live allocations. A sanitizer has an allocator of its own, which the C library's figures do not see.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t Resident() {
    size_t pages = 0, resident = 0;
    if (FILE* statm = fopen("/proc/self/statm", "r")) {
        if (fscanf(statm, "%zu %zu", &pages, &resident) != 2) resident = 0;
        fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

Holdings HoldingsNow() {
    return {EntriesOf("/proc/self/task"), EntriesOf("/proc/self/fd"), HeapInUse(), Resident()};
}

/// A seed from TAMREL_SEED, so that a failure can be played again; otherwise always the same one.
unsigned Seed() {
    const char* given = std::getenv("TAMREL_SEED");
    return given ? static_cast<unsigned>(std::stoul(given)) : 20261229;
}

TEST_F(SampleGame, AHundredSoftRestartsAtRandomMomentsLeaveNothingBehind) {
    constexpr int kRestarts = 100, kWarmUp = 5;
    constexpr size_t kMemoryLimit = 4 << 20;
    const unsigned seed = Seed();
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE(fmt::format("TAMREL_SEED={} plays this run again", seed));
    std::mt19937 random(seed);

    Holdings warm{};
    std::map<std::string, int> cutAt;
    // The first update fetches every file, on frames in which no time passes, lest a download that waits its turn
    // seem to stall. Caches that live as long as the process, such as the tiles', fill on the first whole journey.
    AwaitTitle();
    PlayUntil("walked");
    for (int restart = 1; restart <= kRestarts; ++restart) {
        const std::string& stage = kStages[std::uniform_int_distribution<size_t>(0, kStages.size() - 2)(random)];
        PlayUntil(stage);
        // Frames into the stage. Those that wait on a server last only a few.
        Play(std::uniform_int_distribution(0, stage == "walk" ? 60 : 4)(random));
        ++cutAt[Stage().empty() ? "start-up" : Stage()];
        std::bernoulli_distribution(0.5)(random) ? BigWorld::RestartGame() : BigWorld::RestartSelectRole();
        // Until the next start-up begins, the scripts of the last one are still there, and a restart does nothing.
        StepUntil([] { return !BigWorld::ResetValue; });
        CheckLog();
        if (restart == kWarmUp) {
            AwaitTitle();
            warm = HoldingsNow();
        }
    }
    AwaitTitle();
    const Holdings last = HoldingsNow();
    fmt::print("cut off at: {}\n", fmt::join(cutAt, ", "));
    fmt::print(
        "after warm-up and at the end: {} and {} threads, {} and {} descriptors, {} and {} bytes of heap, {} and "
        "{} bytes resident\n",
        warm.threads, last.threads, warm.descriptors, last.descriptors, warm.heap, last.heap, warm.resident,
        last.resident);
    // The bound is on the heap: what is resident wanders by tens of megabytes with the graphics driver's buffers and
    // the allocator's arenas, and under the address sanitizer with its quarantine.
    EXPECT_LT(last.heap, warm.heap + kMemoryLimit);
    // The servers' side of a connection may linger for a moment after the client's has gone.
    StepUntil([&] {
        const Holdings now = HoldingsNow();
        return now.threads <= warm.threads && now.descriptors <= warm.descriptors;
    });
    const Holdings settled = HoldingsNow();
    EXPECT_LE(settled.threads, warm.threads);
    EXPECT_LE(settled.descriptors, warm.descriptors);

    PlayUntil("walked");
    CheckLog();
}

}  // namespace
}  // namespace tamrel

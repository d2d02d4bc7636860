/*
 * Checks that a worker pool survives a job that throws, and that its parallel loops nest and pass
 * failures to the caller.
 */
#include "engine/io/job_pool.h"

#include <future>
#include <thread>

#include "base/error.h"
#include "support/expect.h"

namespace tamrel {
namespace {

TEST(Jobs, RunOnAnotherThreadAndOutliveAFailure) {
    std::promise<std::thread::id> ranOn;
    JobPool pool(1);
    pool.Post([] { throw Error("broken job"); });
    pool.Post([&] { ranOn.set_value(std::this_thread::get_id()); });
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    EXPECT_LOGGED("broken job");
}

TEST(Jobs, NestedParallelLoopsVisitEveryIndexOnce) {
    JobPool pool(2);
    std::vector<int> visits(40 * 40);
    // Each pair writes its own element, 0 to 1599, so the increments need no lock. The empty loop
    // below would raise element 0 to 2 if it ran its body.
    pool.ParallelFor(40,
                     [&](size_t row) { pool.ParallelFor(40, [&](size_t column) { ++visits[row * 40 + column]; }); });
    pool.ParallelFor(0, [&](size_t index) { ++visits[index]; });
    EXPECT_THAT(visits, testing::Each(1));
}

TEST(Jobs, AParallelLoopRaisesItsFailureInTheCaller) {
    JobPool pool;
    const auto work = [](size_t index) {
        if (index == 70) throw Error("index {}", index);
    };
    EXPECT_FAILS(pool.ParallelFor(100, work), "index 70");
}

}  // namespace
}  // namespace tamrel

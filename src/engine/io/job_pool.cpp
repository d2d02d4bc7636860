#include "engine/io/job_pool.h"

#include <algorithm>
#include <latch>
#include <thread>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "base/log.h"

namespace tamrel {
namespace {

/// A helper that starts after the loop is over finds no index left, and so never touches `work`.
struct ParallelLoop {
    ParallelLoop(size_t count, FunctionRef<void(size_t)> work)
        : count(count), work(work), unfinished(static_cast<ptrdiff_t>(count)) {}

    void Help() {
        for (size_t index; (index = next++) < count; unfinished.count_down()) {
            try {
                work(index);
            } catch (const std::exception&) {
                if (!failed.test_and_set()) failure = std::current_exception();
            }
        }
    }

    const size_t count;
    const FunctionRef<void(size_t)> work;
    std::atomic<size_t> next = 0;
    std::latch unfinished;
    std::atomic_flag failed;
    std::exception_ptr failure;
};

}  // namespace

JobPool::JobPool(size_t threads)
    : threads(threads ? threads : std::max(3u, std::thread::hardware_concurrency()) - 1),
      pool(std::make_unique<asio::thread_pool>(this->threads)) {}

JobPool::~JobPool() {
    // Before the members go: a running job may still post another.
    pool->stop();
    pool->join();
}

void JobPool::Post(std::function<void()> job) {
    asio::post(*pool, [job = std::move(job)] { Guarded(job); });
}

void JobPool::ParallelFor(size_t count, FunctionRef<void(size_t)> work) {
    const auto loop = std::make_shared<ParallelLoop>(count, work);
    for (size_t helper = 1; helper < std::min(count, threads + 1); ++helper) Post([loop] { loop->Help(); });
    loop->Help();
    loop->unfinished.wait();
    if (loop->failure) std::rethrow_exception(std::exchange(loop->failure, nullptr));
}

}  // namespace tamrel

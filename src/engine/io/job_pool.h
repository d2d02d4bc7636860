#pragma once

#include <functional>
#include <memory>

#include "base/function_ref.h"

namespace asio {
class thread_pool;
}

namespace tamrel {

/// Worker threads for short jobs. Any thread may use it. Destroying it waits for the running jobs and drops the rest.
class JobPool {
public:
    /// With 0, one thread for each processor beside the main thread's, and at least two.
    explicit JobPool(size_t threads = 0);
    ~JobPool();

    /// A failure of the job is logged.
    void Post(std::function<void()> job);

    /// Calls `work` for every index below `count` and waits for all of them. The caller works too, so this finishes
    /// even when the pool is busy. The first failure is raised at the end.
    void ParallelFor(size_t count, FunctionRef<void(size_t)> work);

private:
    size_t threads;
    std::unique_ptr<asio::thread_pool> pool;
};

}  // namespace tamrel

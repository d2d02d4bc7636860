#include "base/mailbox.h"

#include "base/log.h"

namespace tamrel {

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex);
        batch.swap(waiting);
    }
    for (const auto& work : batch) Guarded(work);
}

}  // namespace tamrel

/*
 * Queues work under a lock but runs it outside, so work may itself post; that waits for the next
 * Deliver.
 */
#include "base/mailbox.h"

#include <utility>

#include "base/log.h"

namespace tamrel {

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

std::vector<std::function<void()>> Mailbox::TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

void Mailbox::Deliver() {
    for (const auto& work : TakeAll()) Guarded(work);
}

}  // namespace tamrel

#pragma once

#include <algorithm>
#include <vector>

#include "base/callback.h"
#include "base/log.h"

namespace tamrel {

/// A list of listeners. Each runs as an operation of its own, so one that fails is logged and the rest still run.
/// Changes made while the event is being raised count from the next time. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        if (!listener) return;
        std::vector<Listener>& list = Edit();
        std::erase_if(list, [](const Listener& old) { return old.Expired(); });
        list.push_back(std::move(listener));
    }

    /// Adds the listener unless an equal one is there.
    void AddOnce(Listener listener) {
        if (!Contains(listener)) Add(std::move(listener));
    }

    void Remove(const Listener& listener) {
        if (Contains(listener)) std::erase(Edit(), listener);
    }

    void Clear() { listeners.reset(); }
    bool Empty() const { return !listeners || listeners->empty(); }

    bool Contains(const Listener& listener) const {
        return listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
    }

    void Raise(Args... args) const {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot) Guarded([&] { listener(args...); });
    }

    /// Empties the list and then runs what was on it, as for callbacks that wait for one load.
    void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

private:
    std::vector<Listener>& Edit() {
        if (!listeners) listeners = std::make_shared<std::vector<Listener>>();
        if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace tamrel

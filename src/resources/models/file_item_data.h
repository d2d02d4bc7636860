#pragma once

#include "base/event.h"

namespace tamrel {

/// Something that is loaded for its users, each of whom is known by a callback. Main thread only.
template <class T>
class FileItemData {
public:
    using Listener = Callback<void(T&)>;

    const std::string fileName;

    /// It is loaded.
    bool finish = false;

    /// A callback that was never added changes nothing.
    void RemoveObjectRef(const Listener& callback) {
        actions.Remove(callback);
        if (std::erase(refObject, callback) && refObject.empty()) RemoveCall();
    }

protected:
    explicit FileItemData(std::string fileName) : fileName(std::move(fileName)) {}
    virtual ~FileItemData() = default;

    void AddUser(const Listener& callback) {
        if (std::ranges::find(refObject, callback) == refObject.end()) refObject.push_back(callback);
    }

    void CallWhenFinished(const Listener& callback) {
        if (!finish) return actions.Add(callback);
        callback(static_cast<T&>(*this));
    }

    void LoadFinish() {
        finish = true;
        actions.RaiseAndClear(static_cast<T&>(*this));
    }

    /// The last user has left.
    virtual void RemoveCall() = 0;

private:
    Event<T&> actions;
    std::vector<Listener> refObject;
};

}  // namespace tamrel

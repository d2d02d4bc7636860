#pragma once

#include "base/event.h"
#include "engine/object/object.h"

namespace tamrel {

/// A load that completes at the start of a later frame. A load that fails is logged and gives nothing.
class LoadRequest final : public Shared {
public:
    using Handler = Callback<void(LoadRequest&)>;

    /// `produce` runs once, on the main thread.
    explicit LoadRequest(Callback<Object*()> produce) : produce(std::move(produce)) {}

    bool Done() const { return !produce; }

    /// Finishes the load now if it has not finished; the handlers still run when they would have.
    Object* Result();

    template <class T>
    T* ResultAs() {
        return dynamic_cast<T*>(Result());
    }

    /// A handler that comes after the load has finished is called at once.
    void OnDone(const Handler& handler);

    /// For whoever made the request: finishes it and runs the handlers.
    void Complete();

private:
    Callback<Object*()> produce;
    Ref<Object> result;
    Event<LoadRequest&> handlers;
};

}  // namespace tamrel

/*
 * Runs the stored load at most once, clearing `produce` before calling it, and passes the finished
 * request to the waiting handlers.
 */
#include "engine/assets/load_request.h"

namespace tamrel {

Object* LoadRequest::Result() {
    if (const auto pending = std::exchange(produce, nullptr)) Guarded([&] { result = pending(); });
    return result;
}

void LoadRequest::OnDone(const Handler& handler) {
    if (!Done()) return handlers.Add(handler);
    if (handler) handler(*this);
}

void LoadRequest::Complete() {
    Result();
    handlers.RaiseAndClear(*this);
}

}  // namespace tamrel

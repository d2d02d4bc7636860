#pragma once

#include "core/bridges/bridging_class.h"

namespace tamrel {

[[noreturn]] inline void FailWithoutWindow(const Component& reporter) {
    throw Error("\"{}\" has no window to report to", reporter.Owner().Path());
}

/// The base of the components that report what the user does to the table of the nearest bridged component.
class BindingEvent : public Component {
public:
    /// Found at the first event, and kept from then on.
    Ref<BridgingClass> window;

    std::string luaFuncName;
    std::string _params;
    std::string luaPlayAudioFuncName;
    std::string _audioid;

protected:
    /// Makes `window` the first bridged component on or above the transform; absent when there is none.
    void GetBridingClass(const Transform& t) { window = t.Owner().GetComponentInParent<BridgingClass>(); }

    /// Calls a function of the window's table. Having no window is an error, unless the component has gone itself.
    template <class... Args>
    void CallWindow(std::string_view function, const Args&... args) {
        if (!Alive()) return;
        if (!window) GetBridingClass(GetTransform());
        if (!window) FailWithoutWindow(*this);
        window->CallFuncLua(function, args...);
    }

    void PlayClickSound() const {
        if (window) window->CallFuncLua(luaPlayAudioFuncName, _audioid);
    }
};

}  // namespace tamrel

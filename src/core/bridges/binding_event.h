#pragma once

#include "base/log.h"
#include "core/bridges/bridging_class.h"

namespace tamrel {

/// Logs that an event component found no window, whose event then goes no further. The caller hears nothing of it.
inline void LogWithoutWindow(const Component& reporter) {
    LogError("\"{}\" has no window to report to", reporter.Owner().Path());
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

    /// Looks the window up while there is none. Having none is logged, unless the component has gone itself.
    bool FindWindow() {
        if (!Alive()) return false;
        if (!window) GetBridingClass(GetTransform());
        if (!window) LogWithoutWindow(*this);
        return bool(window);
    }

    /// Calls a function of the window's table, and tells whether there was a window.
    template <class... Args>
    bool CallWindow(std::string_view function, const Args&... args) {
        if (!FindWindow()) return false;
        window->CallFuncLua(function, args...);
        return true;
    }

    void PlayClickSound() const {
        if (window) window->CallFuncLua(luaPlayAudioFuncName, _audioid);
    }
};

}  // namespace tamrel

#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/ext/vector_int2.hpp>

#include "base/function_ref.h"
#include "engine/host/device_event.h"

namespace tamrel {

/// Where frames go. For as long as it lives, its OpenGL ES 3 context is current on the thread that opened it, and
/// framebuffer 0 has 8-bit colour, a depth buffer and a stencil buffer.
class Display {
public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    virtual ~Display() = default;

    /// In pixels.
    virtual glm::ivec2 Size() const = 0;
    virtual void Resize(glm::ivec2 size) = 0;

    /// Shows the frame. What framebuffer 0 holds afterwards is undefined, so read it back before.
    virtual void Present() = 0;

    /// Hands over what has happened since the last call.
    virtual void Poll(FunctionRef<void(DeviceEvent)>) {}

    /// Turns typing on, with an input method's candidates next to the given screen rectangle, or off.
    virtual void SetTypingArea(std::optional<Rect>) {}

    /// Whether the screen may dim and lock while nobody uses the program.
    virtual void AllowScreenSleep(bool) {}

    /// Nothing when there is no system clipboard.
    virtual std::optional<std::string> ReadClipboard() const { return std::nullopt; }
    virtual void WriteClipboard(const std::string&) {}
};

/// A resizable window on the desktop.
std::unique_ptr<Display> OpenWindow(glm::ivec2 size);

/// A buffer that nobody sees. Needs no display server.
std::unique_ptr<Display> OpenOffscreen(glm::ivec2 size);

}  // namespace tamrel

/*
 * Shows a resizable SDL window with an OpenGL ES 3 context and passes its input on. Poll drains
 * SDL's queue and lets WindowEvents translate each event, using the two sizes that Measure stores
 * there: pixels for drawing, and points for SDL's window and mouse coordinates. The rest of the
 * program works in pixels from the bottom left, so sizes and areas are converted on their way to
 * SDL. Failing to start SDL, or to make the window or the context, throws an Error.
 */
#include <SDL.h>

#include "base/error.h"
#include "engine/host/display.h"
#include "engine/host/graphics_driver.h"
#include "engine/host/window_events.h"

namespace tamrel {
namespace {

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw Error("cannot open a window ({}): set DISPLAY, or add --headless to run without one", reason);
}

template <class Handle>
Handle Required(Handle handle) {
    if (!handle) FailToOpen(SDL_GetError());
    return handle;
}

/// SDL itself, for as long as there is a window.
struct Library {
    Library() {
        // The hints come before SDL_Init because several of them are read while SDL starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a touch would arrive a second time, as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, which WindowEvents handles.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // As any program's, until it asks to keep the screen on.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Left to itself, SDL falls back on a driver that shows nothing. The environment can still name another.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
    }

    ~Library() { SDL_Quit(); }
};

// SDL uses these attributes when it makes the window and the context, so they have to be set
// beforehand.
SDL_Window* CreateWindow(glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return Required(SDL_CreateWindow("Tamrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// Null when there is no accelerometer or sensors cannot start; the window opens all the same and
// simply reports no tilt.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    return nullptr;
}

// A unique_ptr does not call its deleter for null, so a missing accelerometer needs no special
// case.
template <class Type>
using Owned = std::unique_ptr<Type, void (*)(Type*)>;

class Window final : public Display {
public:
    explicit Window(glm::ivec2 size)
        : window(CreateWindow(size), SDL_DestroyWindow),
          context(Required(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          accelerometer(OpenAccelerometer(), SDL_SensorClose) {
        PinGraphicsDriver();
        SDL_GL_SetSwapInterval(0);  // The frame loop sets the pace.
        // SDL may begin with text input switched on; here it waits for SetTypingArea.
        SDL_StopTextInput();
        Measure();
    }

    glm::ivec2 Size() const override { return events.pixels; }

    void Resize(glm::ivec2 size) override {
        // The size is wanted in pixels, but SDL takes points. On a screen with 2560 pixels to 1280
        // points, a width of 1920 becomes 960.
        const glm::ivec2 points = Vector2(size) * events.points / events.pixels;
        SDL_SetWindowSize(window.get(), points.x, points.y);
        Measure();
    }

    void Present() override { SDL_GL_SwapWindow(window.get()); }

    void Poll(FunctionRef<void(DeviceEvent)> take) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Measured before later events are translated, so that their positions use the new
            // size.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
            if (auto ours = events.Translate(event)) take(std::move(*ours));
        }
    }

    void SetTypingArea(std::optional<Rect> area) override {
        if (!area) return SDL_StopTextInput();
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        const Vector2 scale = events.points / events.pixels;
        // SDL counts from the top left, so the corner comes from the area's upper edge. With a
        // height of 1440 pixels or 720 points, an upper edge at 200 lies (1440 - 200) / 2 = 620
        // points down.
        const glm::ivec2 corner = Vector2(area->x, events.pixels.y - area->Max().y) * scale;
        const glm::ivec2 size = area->Size() * scale;
        const SDL_Rect rectangle{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rectangle);
    }

    std::optional<std::string> ReadClipboard() const override {
        // SDL allocates this text and leaves it to the caller to free with SDL_free.
        const Owned<void> text(SDL_GetClipboardText(), SDL_free);
        return text ? static_cast<const char*>(text.get()) : "";
    }

    void WriteClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void AllowScreenSleep(bool allowed) override { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

private:
    void Measure() {
        glm::ivec2 pixels, points;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // Resize, SetTypingArea and WindowEvents divide by these sizes, so neither may be 0.
        events.pixels = glm::max(pixels, 1);
        events.points = glm::max(points, 1);
    }

    // Members are made in this order and destroyed in reverse: SDL has to start before the window
    // and quit after the sensor, the context and the window are gone.
    Library library;
    Owned<SDL_Window> window;
    Owned<void> context;
    Owned<SDL_Sensor> accelerometer;
    WindowEvents events;
};

}  // namespace

std::unique_ptr<Display> OpenWindow(glm::ivec2 size) {
    return std::make_unique<Window>(size);
}

}  // namespace tamrel

/*
 * Opens an OpenGL ES 3 display that draws into a hidden pbuffer and needs no window system.
 * Constructing the object connects to the driver, picks a pixel format and makes the context, each
 * step using the one before. Resize then supplies the buffer and makes the context current on it,
 * which is why OpenOffscreen calls it before handing the display out. Require turns a failed step
 * into an Error that names it.
 */
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "base/error.h"
#include "engine/host/display.h"
#include "engine/host/graphics_driver.h"

namespace tamrel {
namespace {

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw Error("cannot draw off screen: {} failed (EGL error {:#x})", step, eglGetError());
}

/// The process has one connection to the driver, which is never closed: that would end every other context with it.
EGLDisplay Connect() {
    const EGLDisplay driver = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // EGL gives the same display for the same arguments, and initialising it again changes
    // nothing, so each Offscreen can come through here.
    Require(driver != EGL_NO_DISPLAY && eglInitialize(driver, nullptr, nullptr), "loading the driver");
    PinGraphicsDriver();
    return driver;
}

EGLConfig ChooseConfig(EGLDisplay driver) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches and then reports a count of 0, so the
    // count is checked too.
    Require(eglChooseConfig(driver, wanted, &config, 1, &count) && count == 1, "choosing a pixel format");
    return config;
}

EGLContext CreateContext(EGLDisplay driver, EGLConfig config) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // eglCreateContext makes a context for the API that is bound on this thread, so the binding
    // comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context = eglCreateContext(driver, config, EGL_NO_CONTEXT, version);
    Require(context != EGL_NO_CONTEXT, "making an OpenGL ES 3 context");
    return context;
}

class Offscreen final : public Display {
public:
    ~Offscreen() override {
        // EGL puts off destroying a context for as long as it is current, so it is released first.
        if (eglGetCurrentContext() == context) eglMakeCurrent(driver, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(driver, surface);
        eglDestroyContext(driver, context);
    }

    glm::ivec2 Size() const override { return size; }

    void Resize(glm::ivec2 wanted) override {
        const EGLint attributes[] = {EGL_WIDTH, wanted.x, EGL_HEIGHT, wanted.y, EGL_NONE};
        const EGLSurface made = eglCreatePbufferSurface(driver, config, attributes);
        // A failure throws before surface and size change. The old buffer goes only after the
        // context has moved to the new one.
        Require(made != EGL_NO_SURFACE && eglMakeCurrent(driver, made, made, context),
                fmt::format("making a buffer of {}x{}", wanted.x, wanted.y));
        if (surface != EGL_NO_SURFACE) eglDestroySurface(driver, surface);
        surface = made;
        size = wanted;
    }

    // Nothing paces a hidden buffer, so without the wait unfinished frames would pile up in the driver.
    void Present() override { eglWaitClient(); }

private:
    EGLDisplay driver = Connect();
    EGLConfig config = ChooseConfig(driver);
    EGLContext context = CreateContext(driver, config);
    EGLSurface surface = EGL_NO_SURFACE;
    glm::ivec2 size;
};

}  // namespace

std::unique_ptr<Display> OpenOffscreen(glm::ivec2 size) {
    auto display = std::make_unique<Offscreen>();
    display->Resize(size);
    return display;
}

}  // namespace tamrel

/*
 * Opens real displays, off screen and as windows on a virtual X server, and checks that they draw
 * and pass on input. The desktop object starts the server and points DISPLAY at it, so it has to
 * exist before a window is opened and outlive it. Other tests clear the same variables to see what
 * happens without a desktop.
 */
#include <chrono>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/color.h"
#include "engine/host/device.h"
#include "support/expect.h"

namespace tamrel {
namespace {

/// An X server of this test's own, on a display number that it picks itself.
class VirtualDesktop {
public:
    VirtualDesktop() {
        int ends[2];
        if (pipe(ends) != 0) throw Error("no pipe");
        const std::string writeEnd = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            // Ends the server even if the test process dies before its destructor can run.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "640x480x24", "-noreset", nullptr);
            // Reached only if the server could not be started; leaves without running the parent's
            // exit handlers in the copy.
            _exit(1);
        }
        // With the parent's copy closed, the read below ends when the server dies, instead of
        // waiting for ever.
        close(ends[1]);
        std::string name = ":";
        // Blocks until the server has written its number, which it does once it accepts
        // connections.
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
    }

    ~VirtualDesktop() {
        kill(server, SIGTERM);
        // Collects the ended process, which would otherwise remain as a zombie.
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server;
};

void ExpectToDraw(const Display& display) {
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Color32 corner{0, 0, 0, 0};
    // Reads the corner farthest from the origin, so after a resize a surface of the old size would
    // not pass.
    glReadPixels(display.Size().x - 1, display.Size().y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    EXPECT_EQ(corner, (Color32{255, 0, 255, 255}));
    for (GLenum buffer : {GL_DEPTH_BITS, GL_STENCIL_BITS}) {
        GLint bits = 0;
        glGetIntegerv(buffer, &bits);
        EXPECT_GE(bits, 8);
    }
}

TEST(Displays, DrawOffScreenWithoutADisplayServer) {
    unsetenv("DISPLAY");
    const auto display = OpenOffscreen({64, 32});
    ExpectToDraw(*display);
    display->Present();
    display->Resize({200, 100});
    EXPECT_EQ(display->Size(), glm::ivec2(200, 100));
    ExpectToDraw(*display);
}

TEST(Displays, SayWhatToDoWhenThereIsNoDesktop) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_FAILS(OpenWindow({64, 32}), "add --headless");
}

TEST(Displays, AWindowReceivesARealClickAndKey) {
    const VirtualDesktop desktop;
    const auto window = OpenWindow({320, 200});
    ExpectToDraw(*window);
    window->Present();
    Device device;
    device.Attach(*window);
    device.SetTypingArea(Rect{10, 10, 1, 20});

    ASSERT_EQ(std::system("xdotool search --sync --name '^Tamrel$' windowfocus --sync "
                          "mousemove --window %1 30 49 click 1"),
              0);
    std::optional<Vector2> click;
    bool key = false;
    std::string typed;
    // Pressed keys and typed text last for one Pump, so they are gathered on every turn. The time
    // limit turns a lost event into a failed expectation rather than a hang.
    const auto pumpUntil = [&](auto done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            device.Pump();
            if (device.input.WasMousePressed(0)) click = device.input.PointerPosition();
            key |= device.input.WasPressed(Key::W);
            typed += device.input.TypedText();
            std::this_thread::yield();
        }
    };
    pumpUntil([&] { return click.has_value(); });
    // The mouse was put 49 pixels below the top, and positions count from the bottom: 200 - 1 - 49
    // = 150.
    EXPECT_EQ(click, Vector2(30, 150));

    ASSERT_EQ(std::system("xdotool key w search --name '^Tamrel$' windowsize 400 300"), 0);
    pumpUntil([&] { return !typed.empty() && device.ScreenSize().x == 400; });
    EXPECT_TRUE(key);
    // Only the beginning is compared, so a repeated key does no harm.
    EXPECT_TRUE(typed.starts_with("w"));
    EXPECT_EQ(device.ScreenSize(), glm::ivec2(400, 300));

    device.SetClipboard("剪贴板");
    EXPECT_EQ(window->ReadClipboard(), "剪贴板");
}

TEST(Displays, AWindowLetsTheScreenSleepUntilTheDeviceKeepsItOn) {
    const VirtualDesktop desktop;
    const auto window = OpenWindow({64, 32});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Device device;
    // Asked for before there is a window; attaching has to apply it.
    device.KeepScreenOn(true);
    device.Attach(*window);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.KeepScreenOn(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace tamrel

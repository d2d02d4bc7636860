/*
 * Connects the device with the rest of the engine in two ways. ConnectDevice sets it up for a run:
 * it opens a window if there is to be one, loads events to replay, and hooks the device's signals
 * and its pumping to the engine. RegisterDeviceTypes gives scripts `Input` and `Screen`, whose
 * functions look the device up at each call and so see the input as last pumped.
 */
#include "engine/runtime/device_link.h"

#include "base/file.h"
#include "engine/host/device.h"
#include "engine/object/type_builder.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

Device& TheDevice() {
    return Service<Device>();
}
// Const, so that the queries below cannot alter the input they read.
const Input& TheInput() {
    return TheDevice().input;
}

// The test is a template argument, so each use is a plain function whose address can be
// registered, and the key lookup is written once. An unknown name is an error and not just "not
// pressed", so that a misspelt key is noticed.
template <bool (Input::*Test)(Key) const>
bool TestKey(std::string_view name) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw Error("there is no key \"{}\"{}", name, KeyNamesHint(name));
    return (TheInput().*Test)(*key);
}

template <bool (Input::*Test)(int) const>
bool TestMouse(int button) {
    return (TheInput().*Test)(button);
}

// Gives a copy, which stays as it was when the device's list changes. With two touches, 0 and 1
// are valid, and 2 or -1 throws. std::ssize is signed, so the comparison with an int needs no
// conversion to unsigned.
Touch GetTouch(int index) {
    const std::vector<Touch>& touches = TheInput().Touches();
    if (index < 0 || index >= std::ssize(touches))
        throw Error("there is no touch {}: there are {}", index, touches.size());
    return touches[index];
}

void RegisterInput(Registry& types) {
    using enum TouchPhase;
    types.Enum<TouchPhase>("TouchPhase", {{"Began", Began}, {"Moved", Moved}, {"Still", Still}, {"Ended", Ended}});
    types.Record<Touch>("Touch")
        .Setting("finger", &Touch::finger, Scripts::ReadWrite)
        .Setting("position", &Touch::position, Scripts::ReadWrite)
        .Setting("delta", &Touch::delta, Scripts::ReadWrite)
        .Setting("phase", &Touch::phase, Scripts::ReadWrite);
    // Replay uses the same marks as the input file given at the start. Of the properties, only the
    // clipboard can be written.
    types.Static("Input")
        .Function("IsHeld", &TestKey<&Input::IsHeld>, "key")
        .Function("WasPressed", &TestKey<&Input::WasPressed>, "key")
        .Function("WasReleased", &TestKey<&Input::WasReleased>, "key")
        .Function("IsMouseHeld", &TestMouse<&Input::IsMouseHeld>, "button")
        .Function("WasMousePressed", &TestMouse<&Input::WasMousePressed>, "button")
        .Function("WasMouseReleased", &TestMouse<&Input::WasMouseReleased>, "button")
        .Function("GetTouch", &GetTouch, "index")
        .Function(
            "Replay", [](std::string_view events) { TheDevice().Play(Replay(events, TheDevice().replayMarks)); },
            "events")
        .StaticProperty("touchCount", [] { return int(TheInput().Touches().size()); })
        .StaticProperty("pointerPosition", [] { return TheInput().PointerPosition(); })
        .StaticProperty("wheel", [] { return TheInput().Wheel(); })
        .StaticProperty("typedText", [] { return TheInput().TypedText(); })
        .StaticProperty("acceleration", [] { return TheInput().Acceleration(); })
        .StaticProperty(
            "clipboard", [] { return TheDevice().Clipboard(); },
            [](std::string text) { TheDevice().SetClipboard(std::move(text)); });
}

void RegisterScreen(Registry& types) {
    using enum ScreenOrientation;
    types.Enum<ScreenOrientation>("ScreenOrientation", {{"Unknown", Unknown},
                                                        {"Portrait", Portrait},
                                                        {"PortraitUpsideDown", PortraitUpsideDown},
                                                        {"LandscapeLeft", LandscapeLeft},
                                                        {"LandscapeRight", LandscapeRight},
                                                        {"AutoRotation", AutoRotation}});
    // Width and height have no setters; SetSize takes both, so the device gets one complete size
    // instead of two partial changes.
    types.Static("Screen")
        .StaticProperty("width", [] { return TheDevice().ScreenSize().x; })
        .StaticProperty("height", [] { return TheDevice().ScreenSize().y; })
        .StaticProperty(
            "orientation", [] { return TheDevice().Orientation(); },
            [](ScreenOrientation to) { TheDevice().SetOrientation(to); })
        .Function(
            "SetSize",
            [](int width, int height) {
                TheDevice().SetScreenSize({width, height});
            },
            "width", "height");
}

}  // namespace

// The order matters: the size is set before the window is attached, and the marks before the
// events are parsed, as Replay reads them from the device. The handlers hold references to the
// engine and the device, so both must exist for as long as the handlers can be called. `options`
// is needed only during the call.
void ConnectDevice(Engine& engine, const Runtime::Options& options) {
    const glm::ivec2 size(options.width, options.height);
    Display* window = options.headless ? nullptr : &engine.Provide(OpenWindow(size));
    Device& device = engine.Service<Device>();
    device.SetScreenSize(size);
    if (window) device.Attach(*window);
    device.replayMarks = options.replayMarks;
    if (!options.inputFile.empty()) {
        const Bytes text = ReadFile(options.inputFile);
        // The file's name goes along, so that a failure in parsing can be told apart by file.
        device.Play(Within(options.inputFile, [&] { return Replay(text, device.replayMarks); }));
    }
    device.focusChanged.Add([&engine](bool hasFocus) { engine.AnnounceFocus(hasFocus); });
    device.pauseChanged.Add([&engine](bool isPaused) { engine.AnnouncePause(isPaused); });
    // Zero still ends the run, because the main loop tests whether there is an exit code and not
    // its value.
    device.quitRequested.Add([&engine] { engine.Quit(0); });
    engine.On(Phase::Input).Add([&device](const Frame&) { device.Pump(); });
}

void RegisterDeviceTypes(Registry& types) {
    RegisterInput(types);
    RegisterScreen(types);
}

}  // namespace tamrel

/*
 * Checks that device input reaches the game, both from a scripted input file and from events seen
 * by Lua. The file tests run a real main loop over a temporary folder, while the Lua test posts
 * events to the device and reads them back through script globals.
 */
#include "engine/runtime/main_loop.h"
#include "support/expect.h"
#include "support/temp_folder.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

TEST(InputFiles, DriveFocusPauseAndQuit) {
    struct Witness : Component {
        void OnFocus(bool on) override { seen += fmt::format("focus {} in {}, ", on, CurrentFrame().number); }
        void OnPause(bool on) override { seen += fmt::format("pause {}, ", on); }
        void OnQuit() override { seen += fmt::format("quit in {}", CurrentFrame().number); }
        std::string seen;
    };
    const TempFolder folder;
    // Each line holds a frame number and what happens in it.
    Runtime runtime({.dataFolder = folder.Path(), .inputFile = folder.Write("input", "2 blur\n3 pause\n5 quit")});
    const Witness& witness = SceneObject::New("Witness").AddComponent<Witness>();
    EXPECT_EQ(RunMainLoop(runtime.engine, {.step = 0.1, .frames = 100}), 0);
    // Quitting in frame 5 ends the run long before its limit of 100, although the game has been
    // paused since frame 3.
    EXPECT_EQ(witness.seen, "focus false in 2, pause true, quit in 5");
}

TEST(InputFiles, AreNamedInTheirMistakes) {
    const TempFolder folder;
    const Runtime::Options options{.dataFolder = folder.Path(), .inputFile = folder.Write("tour.txt", "\n1 tap")};
    // The empty first line is counted, so the number matches what an editor shows.
    EXPECT_FAILS(Runtime(options), "tour.txt: line 2");
}

using InputInScripts = TestUI;

TEST_F(InputInScripts, TellsOfKeysTouchesAndTheScreen) {
    device.Post({.kind = DeviceEvent::Kind::KeyDown, .key = Key::Escape});
    Press({30, 40}, 2);
    EXPECT_EQ(RunLua<std::string>(R"(
        local touch = Input.GetTouch(Input.touchCount - 1)
        Input.clipboard = "copied"
        return table.concat({tostring(Input.WasPressed("Escape")), touch.finger, touch.position.y, Screen.height,
                             Screen.orientation}, " "))"),
              "true 2 40 300 3");
    EXPECT_EQ(device.Clipboard(), "copied");
    // One finger is down, so 0 is the only valid index.
    EXPECT_FAILS(RunLua("Input.GetTouch(1)"), "there is no touch 1");
    EXPECT_FAILS(RunLua("Input.IsHeld('Banana')"), "there is no key");
    EXPECT_FAILS(RunLua("Input.IsHeld('Escpae')"), R"(there is no key "Escpae" (did you mean "Escape"?))");
}

}  // namespace
}  // namespace tamrel

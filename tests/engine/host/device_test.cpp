/*
 * Plays scripted input into a device and checks what a program would see in each frame. A replay
 * line names a frame, an event and its arguments, and every Pump moves on by one frame and
 * delivers the lines due in it. States such as pressed or released therefore last for one Pump,
 * and the tests must read them before the next. The later tests cover how replays count from marks
 * and how they report mistakes.
 */
#include "engine/host/device.h"

#include "support/expect.h"

namespace tamrel {
namespace {

struct DeviceTest : testing::Test {
    void Play(std::string_view lines) { device.Play(Replay(lines)); }

    Device device;
    const Input& input = device.input;
};

TEST_F(DeviceTest, AKeyIsPressedOnceHoweverLongItRepeats) {
    // Both spellings name one key. The second keydown is a repeat, so the frame reads as held but
    // not as pressed.
    Play("1 keydown w\n2 keydown W\n3 keyup W");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        device.Pump();
        seen.push_back(
            fmt::format("{:d}{:d}{:d}", input.WasPressed(Key::W), input.IsHeld(Key::W), input.WasReleased(Key::W)));
    }
    EXPECT_THAT(seen, ElementsAre("110", "010", "001", "000"));
}

TEST_F(DeviceTest, AClickWithinOneFrameIsNotLost) {
    Play("# Both at once.\r\n1 down 5 6 right\r\n1 up 7 8 right\r\n1 wheel 0 -2");
    device.Pump();
    // Press and release are recorded apart from the held state, which is already over when the
    // frame is read.
    EXPECT_TRUE(input.WasMousePressed(1) && input.WasMouseReleased(1));
    EXPECT_FALSE(input.IsMouseHeld(1) || input.WasMousePressed(0));
    EXPECT_EQ(input.Wheel(), Vector2(0, -2));
    EXPECT_EQ(input.Events().back().position, Vector2(7, 8));
    EXPECT_FAILS(input.IsMouseHeld(3), "must be 0, 1 or 2");
}

TEST_F(DeviceTest, FingersGoThroughTheirPhasesApart) {
    // A click presses in its own frame and lets go in the next: finger 1 begins in frame 2 and
    // ends in frame 3, while finger 0 rests.
    Play("1 down 10 10 0\n2 click 50 50 1\n2 move 13 14 0\n4 up 13 14 0");
    const auto phases = [&] {
        // Pumps on every call, so each expectation below is one frame later than the one before.
        device.Pump();
        std::vector<TouchPhase> list;
        for (const Touch& touch : input.Touches()) list.push_back(touch.phase);
        return list;
    };
    using enum TouchPhase;
    EXPECT_THAT(phases(), ElementsAre(Began));
    EXPECT_THAT(phases(), ElementsAre(Moved, Began));
    EXPECT_EQ(input.Touches()[0].delta, Vector2(3, 4));
    EXPECT_THAT(phases(), ElementsAre(Still, Ended));
    EXPECT_THAT(phases(), ElementsAre(Ended));
    EXPECT_THAT(phases(), IsEmpty());
}

TEST_F(DeviceTest, ACompositionLastsUntilItIsCommitted) {
    Play("1 compose ni hao\n3 text 你好");
    device.Pump();
    // No line belongs to frame 2, and the composition stays as it was.
    device.Pump();
    EXPECT_EQ(input.Composition(), "ni hao");
    device.Pump();
    EXPECT_EQ(input.Composition(), "");
    EXPECT_EQ(input.TypedText(), "你好");
}

TEST_F(DeviceTest, ReportsOnlyChangesOfFocusAndPause) {
    std::string seen;
    device.focusChanged.Add([&](bool on) { seen += on ? "F" : "f"; });
    device.pauseChanged.Add([&](bool on) { seen += on ? "P" : "p"; });
    device.quitRequested.Add([&] { seen += "Q"; });
    // The device starts focused and running, so the first two lines change nothing, and neither
    // does the second pause.
    Play("1 focus\n1 resume\n1 blur\n1 pause\n1 pause\n1 resume\n1 focus\n1 quit");
    device.Pump();
    EXPECT_EQ(seen, "fPpFQ");
}

TEST_F(DeviceTest, OrientationFollowsTheShapeAndTheSideAskedFor) {
    EXPECT_EQ(device.Orientation(), ScreenOrientation::LandscapeLeft);
    device.SetOrientation(ScreenOrientation::LandscapeRight);
    // Automatic rotation keeps the side asked for last as long as the shape still allows it.
    device.SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(device.Orientation(), ScreenOrientation::LandscapeRight);
    device.SetOrientation(ScreenOrientation::LandscapeLeft);
    device.SetScreenSize({720, 1280});
    // The new shape outweighs the landscape side that was asked for.
    EXPECT_EQ(device.Orientation(), ScreenOrientation::Portrait);
    EXPECT_FAILS(device.SetScreenSize({0, 10}), "got 0x10");
}

TEST_F(DeviceTest, AskingForTheOtherShapeTurnsTheScreen) {
    using enum ScreenOrientation;
    const struct {
        ScreenOrientation wanted;
        glm::ivec2 size;
        ScreenOrientation seen;
    } cases[] = {{Portrait, {720, 1280}, Portrait},
                 {AutoRotation, {720, 1280}, Portrait},
                 {PortraitUpsideDown, {720, 1280}, PortraitUpsideDown},
                 {LandscapeRight, {1280, 720}, LandscapeRight}};
    device.SetScreenSize({1280, 720});
    // The cases build on each other: each starts with the size and side that the previous one
    // left, so their order matters.
    for (const auto& [wanted, size, seen] : cases) {
        device.SetOrientation(wanted);
        EXPECT_EQ(device.ScreenSize(), size);
        EXPECT_EQ(device.Orientation(), seen);
    }
}

TEST_F(DeviceTest, LinesAfterAMarkCountFromTheFrameInWhichItWasReached) {
    device.replayMarks = {"Ready", "Later"};
    device.Play(Replay("2 key A\nfrom Ready\n1 key B\n0 key C\nfrom Later\n1 key D\nfrom Ready\n3 key E\n# none",
                       device.replayMarks));
    std::string seen;
    for (int frame = 1; frame <= 9; ++frame) {
        device.Pump();
        for (const Key key : {Key::A, Key::B, Key::C, Key::D, Key::E})
            if (input.WasPressed(key)) seen += fmt::format("{}{} ", KeyName(key), frame);
        // Reached after the fourth Pump, so B is due in 4 + 1 = 5 and E in 4 + 3 = 7. C asks for
        // frame 4 itself, which has passed, and comes in the next one.
        if (frame == 4) device.ReachReplayMark("Ready");
    }
    // A mark that is never reached keeps its lines waiting.
    EXPECT_EQ(seen, "A2 B5 C5 E7 ");

    // A replay that comes later counts from its own first frame for a mark reached already.
    device.Play(Replay("from Ready\n2 key A\nfrom Later\n1 key B", device.replayMarks));
    seen.clear();
    for (int frame = 1; frame <= 3; ++frame) {
        device.Pump();
        if (input.WasPressed(Key::A)) seen += fmt::format("A{} ", frame);
        if (input.WasPressed(Key::B)) seen += fmt::format("B{} ", frame);
        if (frame == 2) device.ReachReplayMark("Later");
    }
    EXPECT_EQ(seen, "A2 B3 ");
}

TEST(Replays, NameTheLineOfAMistake) {
    // Only a part of each message is compared here; empty lines count towards the line number, and
    // "nan" is not taken as a number.
    const std::pair<const char*, const char*> cases[] = {
        {"click 1 2", "line 1: expected a frame's number"}, {"\n1 tap 1 2", "line 2: expected an event"},
        {"1 click 1", "expected a number, got \"\""},       {"1 move nan 1", "expected a number"},
        {"1 click 1 2 -4", "expected a finger's number"},   {"1 key Banana", "expected a key's name"},
        {"1 quit now", "expected the end of the line"},
    };
    for (const auto& [text, message] : cases) EXPECT_FAILS(Replay(text), message);

    const std::vector<std::string> marks{"StartUp", "Login"};
    // These messages are compared whole, since they list the known marks. Marks are
    // case-sensitive: "Startup" is not "StartUp".
    const std::tuple<const char*, std::span<const std::string>, const char*> wholeCases[] = {
        {"1 click 1 2\nfrom Startup", marks,
         R"(line 2: expected a mark to count from (StartUp, Login), got "Startup")"},
        {"from", marks, R"(line 1: expected a mark to count from (StartUp, Login), got "")"},
        {"from StartUp", {}, R"(line 1: expected a mark to count from (this program reaches none), got "StartUp")"},
        {"from StartUp\nthen 1 key A", marks, R"(line 2: expected a frame's number or "from", got "then")"},
    };
    for (const auto& [text, known, message] : wholeCases)
        EXPECT_THAT([&] { Replay(text, known); }, testing::ThrowsMessage<std::exception>(testing::StrEq(message)));
}

TEST(Replays, NameTheKeysThatThereAre) {
    // A near miss gets a suggestion, while a name close to no key gets the full list.
    EXPECT_FAILS_WITH(Replay("1 key Entr"), R"(line 1: expected a key's name, got "Entr" (did you mean "Enter"?))");
    EXPECT_FAILS_WITH(
        Replay("1 key Return"),
        R"(line 1: expected a key's name, got "Return"; the keys are A to Z, Digit0 to Digit9, F1 to F12, )"
        "Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown, "
        "Shift, Control and Alt");
}

}  // namespace
}  // namespace tamrel

/*
 * Drives the built-in gallery's controls with simulated pointer, wheel, key and text input, then
 * checks values, events, tints and pixels. The fixture clones the first tree of the gallery scene,
 * and its helpers find objects by path, so the paths used in the tests must match the names in
 * that scene. Most pointer positions come from the controls' current screen rectangles, so they
 * stay right after a resize or a scroll. The order of steps matters: a click also selects a
 * control, and the keys pressed after it go to that selection.
 */
#include "engine/assets/built_in.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

using testing::ElementsAre;

/// Works the controls of the built-in gallery.
class Controls : public TestUI {
protected:
    Controls() : TestUI({1280, 720}) {
        const Scenes::Trees trees = ReadNamedScene("Gallery");
        SceneObject::Clone(*trees.front());
        Step(2);
    }

    static SceneObject& At(std::string_view path) { return *Ref(SceneObject::Find(path)); }
    static Rect Box(std::string_view path) { return ScreenRect(At(path)); }
    static Vector2 Middle(std::string_view path) { return Box(path).Center(); }

    template <class T>
    static T& Get(std::string_view path) {
        return *Ref(At(path).GetComponent<T>());
    }

    // Takes focus through a real click on the field's middle. The text and keys that a test sends
    // next rely on that click having selected the field.
    InputField& Focus(std::string_view name) {
        Click(Middle(name));
        return Get<InputField>(name);
    }
};

TEST_F(Controls, LookTheSameOnWideScreens) {
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        device.SetScreenSize(size);
        Step(2);
        // The text mixes Latin and Chinese, and Shift with Left extends a selection back from the
        // caret, so the kept picture covers both scripts and a selection.
        Focus("Chat").SetText("Hello, 世界");
        PressKey(Key::Left, {Key::Shift});
        // Done at the wide size alone, so gallery_2400 also shows the dropdown after a click while
        // gallery_1280 shows it untouched.
        if (size.x > 2000) Click(Middle("Choices/Dropdown"));
        // Twelve units in from the corner lands on the button's face, clear of its edge.
        const Vector2 corner = Box("Button").Min() + 12.0f;
        EXPECT_THAT(ScreenPixel(int(corner.x), int(corner.y)), IsColor({0x3f, 0x83, 0xe8}));
        KeepPicture(ScreenPixels(), fmt::format("gallery_{}", size.x));
    }
}

TEST_F(Controls, AButtonShowsItsStateAndClicksOnlyWhileUsable) {
    SetGlobal("button", Ref(Get<Button>("Button")));
    RunLua("clicks = 0; button.onClick:AddListener(function() clicks = clicks + 1 end)");
    const Graphic& face = Get<Graphic>("Button");
    Press(Middle("Button"));
    // The tint fades rather than jumps, so time has to pass before each check of it.
    StepSeconds(0.2);
    EXPECT_NEAR(face.Tint().r, 0.74, 0.01);
    // Leaving with the button still held brings the tint back to 1, and letting go out there is no
    // click. With the right button's click ignored too, the count is still 0.
    MoveTo({1, 1});
    StepSeconds(0.2);
    EXPECT_EQ(face.Tint().r, 1);
    Release({1, 1});
    Click(Middle("Button"), kMouseRight);
    EXPECT_EQ(RunLua<int>("return clicks"), 0);

    Click(Middle("Button"));
    // The click before this left the button selected, so Enter counts as a second click.
    PressKey(Key::Enter);
    // The group is put on an ancestor, not on the button itself. The button turns half transparent
    // and ignores the next click, so the count stays at 2: one click and one Enter.
    At("Choices").AddComponent<CanvasGroup>().SetInteractable(false);
    StepSeconds(0.2);
    EXPECT_EQ(face.Tint().a, 0.5f);
    Click(Middle("Button"));
    EXPECT_EQ(RunLua<int>("return clicks"), 2);
}

TEST_F(Controls, AButtonCanShowItsStateBySwappingSprites) {
    auto& button = Get<Button>("Button");
    const auto& face = Get<Image>("Button");
    Sprite* const own = face.GetSprite();
    ASSERT_NE(own, nullptr);
    const auto sprite = [] { return &Create<Sprite>(Create<Texture>(4, 4)); };
    button.transition = Transition::Sprite;
    button.sprites.pressed = sprite();
    button.sprites.disabled = sprite();

    Press(Middle("Button"));
    EXPECT_EQ(face.OverrideSprite(), button.sprites.pressed.Get());
    // Swapping sprites replaces tinting, so the colour has to stay plain white while the button is
    // pressed.
    EXPECT_EQ(face.Tint(), Color(1, 1, 1, 1));
    MoveTo({1, 1});
    EXPECT_EQ(face.OverrideSprite(), nullptr);
    Release({1, 1});
    button.interactable = false;
    // Setting the interactable field does not by itself refresh the look here; ShowState applies
    // the disabled sprite at once.
    button.ShowState();
    EXPECT_EQ(face.OverrideSprite(), button.sprites.disabled.Get());
    // States go into the override alone, so the image's own sprite is still there to return to.
    EXPECT_EQ(face.GetSprite(), own);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    std::vector<std::string> heard;
    for (const char* name : {"Low", "Medium", "High"})
        Get<Toggle>(name).onValueChanged.Add([&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    Click(Middle("High/Box"));
    // Medium starts on. The toggle that goes off is heard before the one that comes on, so a
    // listener never sees two on at once.
    EXPECT_THAT(heard, ElementsAre("Medium false", "High true"));
    // The label works the toggle as the box does. High is on already, and the group does not let
    // its last toggle be switched off, so it stays on.
    Click(Middle("High/Label"));
    StepSeconds(0.2);
    EXPECT_TRUE(Get<Toggle>("High").IsOn());
    EXPECT_EQ(Get<Graphic>("High/Box/Mark").Tint().a, 1);
    EXPECT_EQ(Get<Graphic>("Medium/Box/Mark").Tint().a, 0);

    Get<ToggleGroup>("Quality").allowSwitchOff = true;
    // High is still selected from the click, so Enter switches it off, which the group now
    // permits.
    PressKey(Key::Enter);
    EXPECT_FALSE(Get<ToggleGroup>("Quality").AnyTogglesOn());
}

TEST_F(Controls, ASliderFollowsPressesDragsAndKeys) {
    const Slider& volume = Get<Slider>("Volume");
    const Rect track = Box("Volume/Track");
    // Grabs the handle 9 to the right of its centre. The offset must be kept during the drag;
    // otherwise the handle would jump and the value would miss 0.1.
    const Vector2 grip = Middle("Volume/Track/Handle") + Vector2(9, 0);
    // Half a track to the left takes 0.5 off the value, from 0.6 to 0.1. The 80 downwards must
    // have no effect on a horizontal slider.
    Drag(grip, grip - Vector2(track.width / 2, 80));
    EXPECT_NEAR(volume.Value(), 0.1, 1e-3);
    EXPECT_NEAR(Box("Volume/Track/Fill").width, track.width / 10, 0.1);
    // Ends beyond the track's right end, where the value is held at 1.
    Drag(track.Center(), {1270, 0});
    EXPECT_EQ(volume.Value(), 1);

    std::vector<float> heard;
    Get<Slider>("Count").onValueChanged.Add([&](float value) { heard.push_back(value); });
    Click(Middle("Count") + Vector2(track.width * 0.2f, 0));
    for (Key key : {Key::Right, Key::Right, Key::Left}) PressKey(key);
    // Four inputs give three events: the click gives 4, the first Right 5, the second Right
    // changes nothing at the maximum and stays silent, and Left gives 4 again.
    EXPECT_THAT(heard, ElementsAre(4, 5, 4));
    // Up lies across the slider's direction, so it leaves the value alone and moves the selection
    // elsewhere.
    PressKey(Key::Up);
    EXPECT_THAT(heard, ElementsAre(4, 5, 4));
    EXPECT_NE(Service<EventSystem>().Selected(), &At("Count"));
}

// Larger y is higher on the screen here, which is why Up from A, at y 100, reaches D, at y 400. A
// control with nothing usable on that side keeps the selection, as C does for Right.
TEST_F(Controls, ArrowKeysGoToTheNearestUsableControlThatWay) {
    for (const auto& [name, x, y] :
         {std::tuple("A", 100, 100), {"B", 300, 120}, {"C", 700, 100}, {"D", 110, 400}, {"E", 300, 500}})
        AddPanel(name, Rect(x, y, 50, 50)).AddComponent<Button>();
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    const auto expectMoves = [this](std::initializer_list<Case> cases) {
        for (const Case& step : cases) {
            canvas.Owner().GetTransform().Find(step.from)->Owner().GetComponent<Button>()->Select();
            PressKey(step.key);
            EXPECT_EQ(Service<EventSystem>().Selected()->name, step.to) << step.from;
        }
    };
    expectMoves({{"A", Key::Right, "B"},
                 {"B", Key::Right, "C"},
                 {"C", Key::Right, "C"},
                 {"C", Key::Left, "B"},
                 {"A", Key::Up, "D"},
                 {"D", Key::Down, "A"}});
    canvas.Owner().GetTransform().Find("B")->Owner().GetComponent<Button>()->interactable = false;
    // With B unusable, Right from A passes over it to C. E counts as right of D although it also
    // lies 100 higher.
    expectMoves({{"A", Key::Right, "C"}, {"D", Key::Right, "E"}});
}

TEST_F(Controls, ADropdownOpensScrollsChoosesAndCloses) {
    Dropdown& dropdown = Get<Dropdown>("Choices/Dropdown");
    std::vector<int> heard;
    dropdown.onValueChanged.Add([&](int index) { heard.push_back(index); });
    Click(Middle("Choices/Dropdown"));
    // The opened list must not hang below the bottom of the screen.
    EXPECT_GE(Box("List").y, 0);
    // Scrolls the list down so that item 5 can be clicked.
    Wheel(Middle("List"), {0, -9});
    Click(Middle("Content/5"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Get<Text>("Caption").GetText(), "临安");

    // On the closed dropdown, Up steps the choice from 5 to 4 without opening it, and Enter opens
    // it.
    PressKey(Key::Up);
    PressKey(Key::Enter);
    EXPECT_TRUE(dropdown.IsOpen());
    // A click outside the list closes it and must not also work the toggle under the pointer.
    Click(Middle("Sound"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Get<Toggle>("Sound").IsOn());
    EXPECT_THAT(heard, ElementsAre(5, 4));

    dropdown.Open();
    // Destroyed while open, the dropdown has to take along the object named Outside, or it would
    // be left behind in the scene.
    Destroy(&At("Choices"));
    EXPECT_FALSE(SceneObject::Find("Outside"));
}

TEST_F(Controls, AFieldTakesWhatItsKindAndLimitAllow) {
    // The limit counts characters, not bytes: seven are typed and six kept. Amount keeps digits
    // and a leading minus, Chat drops the line break but keeps tags as plain text, and Letter
    // keeps the break.
    const std::array<const char*, 3> cases[] = {{"Name", "一二三四五六七", "一二三四五六"},
                                                {"Amount", "-1a2-.3", "-123"},
                                                {"Chat", "<b>a</b>\nb", "<b>a</b>b"},
                                                {"Letter", "a\nb", "a\nb"}};
    for (const auto& [name, typed, kept] : cases) {
        const InputField& field = Focus(name);
        Type(typed);
        EXPECT_EQ(field.GetText(), kept);
        // After typing, the caret stands at the end, so the label must show as many characters as
        // the caret has passed. For Chat that is all nine of "<b>a</b>b"; tags read as markup
        // would give fewer.
        EXPECT_EQ(field.label->Layout().ShownCount(), field.Caret()) << name;
        EXPECT_FALSE(field.placeholder->Enabled());
    }
}

TEST_F(Controls, AFieldEditsByCharactersThroughKeysPointerAndClipboard) {
    const InputField& field = Focus("Chat");
    Type("你好 big world");
    // Selects "world", which is then cut. Home and Delete remove the first character, the paste
    // gives "world好 big ", and Backspace takes the "d".
    PressKey(Key::Left, {Key::Control, Key::Shift});
    PressKey(Key::X, {Key::Control});
    PressKey(Key::Home);
    PressKey(Key::Delete);
    PressKey(Key::V, {Key::Control});
    PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "worl好 big ");

    StepSeconds(0.5);
    const auto caretAt = [&](int position) {
        return Vector2(
            field.label->GetTransform().TransformPoint({field.label->Layout().CaretBox(position).Center(), 0}));
    };
    // Positions 1 to 5 span "orl好", which the typed "e" replaces.
    Drag(caretAt(1), caretAt(5));
    Type("e");
    EXPECT_EQ(field.GetText(), "we big ");
    // Escape drops what was typed since the field took focus and ends the editing.
    PressKey(Key::Escape);
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(field.Editing());

    Focus("Password");
    PressKey(Key::A, {Key::Control});
    PressKey(Key::C, {Key::Control});
    // Copying from the password field must leave the clipboard alone, so it still holds the word
    // cut from Chat.
    EXPECT_EQ(device.Clipboard(), "world");
    EXPECT_EQ(Get<Text>("Password/Area/Label").GetText(), "******");
}

TEST_F(Controls, ACompositionIsShownAtTheCaretAndCountsOnlyOnceCommitted) {
    InputField& field = Focus("Chat");
    std::vector<std::string> heard;
    // Both events write to one list, so it also shows their order, and an early "ni" would appear
    // in it.
    for (auto* event : {&field.onValueChanged, &field.onSubmit})
        event->Add([&](const std::string& text) { heard.push_back(text); });
    const float start = device.TypingArea().value().x;
    Compose("ni");
    // Enter during a composition must not submit the field. The text typed next replaces "ni", and
    // the Enter after it submits.
    PressKey(Key::Enter);
    EXPECT_EQ(field.label->GetText(), "ni");
    EXPECT_GT(device.TypingArea().value().x, start);
    Type("你");
    PressKey(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("你", "你"));
    EXPECT_FALSE(device.TypingArea());

    Focus("Chat");
    Type(std::string(200, 'w'));
    // The text is far wider than the field, so it must scroll to keep the caret, and the typing
    // area with it, inside the box.
    EXPECT_TRUE(Box("Chat").Contains(device.TypingArea().value().Center()));
    field.Owner().SetActive(false);
    EXPECT_FALSE(device.TypingArea());
}

TEST_F(Controls, AScrollViewFollowsFlingsAndSpringsBack) {
    ScrollView& view = Get<ScrollView>("Strip");
    const Vector2 middle = Middle("Strip");
    Drag(middle, middle - Vector2(60, 0), 5);
    const float released = view.content->AnchoredPosition().x;
    // Nothing holds the strip now, so the further 20 come from the speed it had at release.
    Step(3);
    EXPECT_LT(view.content->AnchoredPosition().x, released - 20);
    StepSeconds(3, 0.05);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 1);
    EXPECT_EQ(view.velocity, Vector2());

    for (ScrollMovement movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        view.movement = movement;
        view.SetNormalizedAlong(kHorizontal, 0);
        Drag(middle, middle + Vector2(150, 40));
        // Pulled right from its start, an elastic view goes past the edge and a clamped one does
        // not.
        EXPECT_EQ(view.NormalizedPosition().x < 0, movement == ScrollMovement::Elastic);
        StepSeconds(1.5, 0.05);
        // The vertical part of the drag must leave no trace either, so both coordinates are
        // compared with zero.
        EXPECT_EQ(view.content->AnchoredPosition(), Vector2());
    }
}

TEST_F(Controls, AScrollViewAndItsBarFollowEachOther) {
    const ScrollView& view = Get<ScrollView>("Poem");
    Wheel(Middle("Poem"), {0, -1});
    // One notch down moves the content up by one wheel step.
    EXPECT_EQ(view.content->AnchoredPosition().y, view.wheelStep);
    EXPECT_FLOAT_EQ(view.verticalBar->Value(), view.NormalizedPosition().y);
    Drag(Middle("Poem/Bar/Handle"), {1000, 0});
    // Normalized y runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-5);

    // The content now fits, so the bar goes away and the content, left scrolled to the bottom, has
    // to come back to the top.
    Get<Text>("Poem/Viewport/Content").SetText("short");
    StepSeconds(1, 0.05);
    EXPECT_FALSE(view.verticalBar->Running());
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace tamrel

/*
 * Checks how pointer, touch, wheel, key and focus input becomes events on scene objects, and which
 * objects a point on the screen hits. Test objects note what they receive as strings in one shared
 * list, so a single comparison covers which events came, to whom and in what order. Reading that
 * list also empties it, so each check covers what happened since the previous reading. Hit order
 * is tested directly as well, once by hand-made cases and once by comparing random changes of the
 * tree with a plain walk over it.
 */
#include <random>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

using enum EventType;

class Events : public TestUI {
protected:
    /// Has the object note these events as "name event".
    SceneObject& Listen(SceneObject& object, std::initializer_list<EventType> wanted) {
        // Indexed by the enumerator's number, so the names must stay in the order of EventType,
        // with an entry for each type listened to.
        static constexpr const char* kNames[] = {"enter",     "exit",   "down",   "up",     "click",    "drag",
                                                 "drop",      "scroll", "update", "select", "deselect", "move",
                                                 "potential", "begin",  "end",    "submit", "cancel"};
        // The name is copied when listening starts, so the note does not need the object later.
        // Listening again for the same type adds a second note rather than replacing the first.
        for (EventType type : wanted)
            On(object, type, [this, type, name = object.name] { heard.push_back(name + " " + kNames[int(type)]); });
        return object;
    }

    // Adapts an action without arguments to the trigger's signature. The trigger is shared if the
    // object has one, so handlers added by several calls are kept together.
    static void On(SceneObject& object, EventType type, Action action) {
        object.GetOrAddComponent<EventTrigger>().Add(type, [action](EventData&) { action(); });
    }

    // A plain panel with listeners, not a Button control, so the tests see the raw events. The
    // area is relative to the parent when one is given.
    SceneObject& AddButton(std::string name, Rect area, SceneObject* parent = nullptr) {
        return Listen(AddPanel(std::move(name), area, {}, parent), {PointerDown, PointerUp, PointerClick});
    }

    SceneObject& AddList(Rect area) {
        // Drag needs its qualifier here because the name alone finds the fixture's inherited
        // function first.
        return Listen(AddPanel("list", area), {BeginDrag, EventType::Drag, EndDrag, Scroll});
    }

    // Hands over the notes and leaves the list empty; calling it without using the result discards
    // them.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : RaycastAll(point)) names.push_back(hit.object->name);
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(Events, AClickBubblesToTheNearestHandlerAndMustEndOverIt) {
    SceneObject& button = AddButton("button", {10, 10, 100, 50}, &AddButton("window", {0, 0, 300, 200}));
    AddPanel("icon", {0, 0, 20, 20}, {}, &button);
    // Lands on the icon, which has no handler, so the event climbs to the button. It stops there:
    // the window listens too but hears nothing.
    Press({15, 15});
    // Off the icon but still on the button, which reaches from 10 to 110 across and from 10 to 60
    // up, so it is a click.
    Release({100, 50});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));
    Press({15, 15});
    // Over the window but off the button. The button still hears the release, but neither of them
    // gets a click.
    Release({200, 150});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up"));
}

TEST_F(Events, ATapWithinOneFrameClicks) {
    AddButton("button", {0, 0, 50, 50});
    // Posted without a frame of its own, so press and release are handled in the same step and
    // neither may be lost.
    device.Post({DeviceEvent::Kind::PointerDown, 0, {5, 5}});
    Release({5, 5}, 0);
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));
}

TEST_F(Events, APointerPressedOnTheInterfaceIsItsUntilTheFrameAfterItsRelease) {
    const EventSystem& events = Service<EventSystem>();
    SceneObject& close = AddButton("close", {0, 0, 50, 50});
    On(close, PointerClick, [&close] { close.SetActive(false); });
    const auto isOverUI = [&](Vector2 point) { return events.IsPointerOverUI(point); };

    // In one frame: the button has gone by the time that the world asks.
    device.Post({DeviceEvent::Kind::PointerDown, kMouseLeft, {5, 5}});
    Release({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("close down", "close up", "close click"));
    // The click has hidden the button, yet the point and the mouse button still count as the
    // interface's, so the world does not react to the same click. The next frame clears this.
    EXPECT_TRUE(isOverUI({5, 5}) && events.IsPointerOverUI(kMouseLeft));
    EXPECT_FALSE(isOverUI({60, 60}));
    Step();
    EXPECT_FALSE(isOverUI({5, 5}) || events.IsPointerOverUI(kMouseLeft));

    // Held on the button and taken away from it, over frames.
    close.SetActive(true);
    Press({5, 5}, 0);
    MoveTo({150, 150}, 0);
    // The press began on the interface, so it keeps the pointer wherever it moves, even over empty
    // space.
    EXPECT_TRUE(isOverUI({150, 150}) && events.IsPointerOverUI(0));
    // Another finger, on nothing, stays the world's.
    Press({100, 200}, 1);
    EXPECT_FALSE(isOverUI({100, 200}) || events.IsPointerOverUI(1));
    Release({100, 200}, 1);
    EXPECT_FALSE(isOverUI({100, 200}));
    Release({150, 150}, 0);
    // Let go away from the button, the press ends without a click, so the handler that hides it
    // does not run.
    EXPECT_THAT(Heard(), ElementsAre("close down", "close up"));
    EXPECT_TRUE(isOverUI({150, 150}) && events.IsPointerOverUI(0));
    Step();
    EXPECT_FALSE(isOverUI({150, 150}) || events.IsPointerOverUI(0));
}

TEST_F(Events, ADragPastTheThresholdTakesThePressFromAButton) {
    AddButton("row", {0, 0, 100, 100}, &AddList({0, 0, 200, 200}));
    Listen(AddPanel("bin", {300, 0, 100, 100}), {Drop});
    // Nine pixels do not make a drag, so the press stays a click; the sixteen in the next drag do.
    // Then the row gets its release without a click, and the list above it in the tree takes over.
    Drag({50, 50}, {50, 59});
    EXPECT_THAT(Heard(), ElementsAre("row down", "row up", "row click"));
    Drag({50, 50}, {50, 66}, 2);
    EXPECT_THAT(Heard(), ElementsAre("row down", "row up", "list begin", "list drag", "list end"));
    Drag({150, 50}, {350, 50}, 1);
    // The object under the pointer hears the drop before the dragged one hears its end, so a drop
    // handler runs while the drag is still on.
    EXPECT_THAT(Heard(), ElementsAre("list begin", "list drag", "bin drop", "list end"));
    // The row does not listen for scrolling, so the event climbs to the list.
    Wheel({50, 50}, {0, 1});
    EXPECT_THAT(Heard(), ElementsAre("list scroll"));
}

TEST_F(Events, EnteringAndLeavingFollowTheTreeAndTheScene) {
    SceneObject& outer = Listen(AddPanel("outer", {0, 0, 200, 200}), {PointerEnter, PointerExit});
    SceneObject& inner = Listen(AddPanel("inner", {0, 0, 50, 50}, {}, &outer), {PointerEnter, PointerExit});
    MoveTo({10, 10});
    MoveTo({100, 100});
    // Entering goes from the innermost object outwards. Moving from inner to outer leaves inner
    // alone, as the pointer is still within the outer one.
    EXPECT_THAT(Heard(), ElementsAre("inner enter", "outer enter", "inner exit"));
    // Brings inner under the resting pointer. The enter must come from the next frame, without any
    // pointer movement.
    inner.GetTransform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("inner enter"));
    MoveTo({300, 100});
    // Throws away the exits that are not part of the check.
    Heard();
    // A finger is over nothing once lifted, so the enter is followed by an exit. Inner has moved
    // away from this point and hears nothing.
    Click({10, 10}, 0);
    EXPECT_THAT(Heard(), ElementsAre("outer enter", "outer exit"));
}

TEST_F(Events, FingersWorkApartButOnlyOneDragsAList) {
    AddButton("fire", {300, 0, 100, 100});
    AddList({0, 0, 200, 200});
    Press({50, 50}, 0);
    MoveTo({50, 80}, 0);
    Click({350, 50}, 1);
    // Finger 0 still holds the list, so the second finger's drag on it gives no events at all.
    Drag({100, 50}, {100, 150}, 2, 1);
    Release({50, 80}, 0);
    EXPECT_THAT(Heard(), ElementsAre("list begin", "list drag", "fire down", "fire up", "fire click", "list end"));
}

TEST_F(Events, AnObjectThatGoesInThePressHearsNoMore) {
    SceneObject& doomed = AddButton("doomed", {0, 0, 50, 50});
    // Registered between two listeners for the same event. The first notes the press, this one
    // destroys the object, and the second must not run, so a single note is left.
    On(doomed, PointerDown, [&] { Destroy(&doomed); });
    Listen(doomed, {PointerDown});
    Click({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("doomed down"));

    SceneObject& pooled = AddButton("pooled", {0, 0, 50, 50});
    Press({5, 5});
    pooled.SetActive(false);
    // A frame passes while the object is inactive, which ends its press. Active again, it gets
    // neither the release nor a click.
    Step();
    pooled.SetActive(true);
    Release({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("pooled down"));
}

TEST_F(Events, AFailingHandlerIsLoggedAndInputGoesOn) {
    // Throws on the press. The listener on the same object must still hear that press, and the
    // click after it.
    struct Broken : Component, PointerDownHandler {
        void OnPointerDown(PointerData&) override { throw Error("broken handler"); }
    };
    SceneObject& button = AddPanel("button", {0, 0, 50, 50});
    button.AddComponent<Broken>();
    Listen(button, {PointerDown, PointerClick});
    Click({5, 5});
    EXPECT_LOGGED("broken handler");
    EXPECT_THAT(Heard(), ElementsAre("button down", "button click"));
}

TEST_F(Events, LosingFocusEndsAPressWithoutAClick) {
    AddButton("button", {0, 0, 50, 50});
    Press({5, 5});
    // Ends the press at once with a release but no click. The real release afterwards finds
    // nothing pressed and adds no note.
    Send({DeviceEvent::Kind::FocusLost});
    Release({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up"));
}

TEST_F(Events, APressSelectsAndKeysGoToTheSelection) {
    struct Typist : Component, KeyHandler {
        bool OnKey(const KeyData& data) override {
            typed += data.event.text + (data.control && data.event.key == Key::C ? "^C" : "");
            // Returning true marks the key as used. Enter therefore gives b no submit although it
            // listens for one, while Escape, not used, still becomes a cancel.
            return data.event.key == Key::Enter;
        }
        std::string typed;
    };
    Listen(AddPanel("a", {0, 0, 50, 50}), {Select, Deselect, Submit, Move});
    Typist& typist = Listen(AddPanel("b", {100, 0, 50, 50}), {Select, Deselect, Submit, Cancel}).AddComponent<Typist>();
    Click({5, 5});
    PressKey(Key::Enter);
    PressKey(Key::Left);
    Click({105, 5});
    EXPECT_THAT(Heard(), ElementsAre("a select", "a submit", "a move", "a deselect", "b select"));
    Type("字");
    PressKey(Key::C, {Key::Control});
    PressKey(Key::Enter);
    PressKey(Key::Escape);
    // Pressing on empty space clears the selection, so the text typed next reaches nobody.
    Click({300, 200});
    Type("lost");
    EXPECT_THAT(Heard(), ElementsAre("b cancel", "b deselect"));
    EXPECT_EQ(typist.typed, "字^C");
}

TEST_F(Events, HitsComeFrontToBackAndObeySortingMasksAndGroups) {
    SceneObject& popup = AddPanel("popup", {0, 0, 100, 100});
    SceneObject& window = AddPanel("window", {0, 0, 50, 50});
    SceneObject& child = AddPanel("child", {0, 0, 100, 100}, {}, &window);
    // Later siblings lie in front of earlier ones, and a child in front of its parent.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("child", "window", "popup"));

    Canvas& own = popup.AddComponent<Canvas>();
    own.SetOverridesSorting(true);
    own.sorting.order = 1;
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("popup", "child", "window"));
    own.SetEnabled(false);
    // With its canvas off, popup cannot be hit at all, though its area contains the point. Window
    // ends at 50, so child is alone here.
    EXPECT_THAT(NamesAt({70, 70}), ElementsAre("child"));

    // Child reaches to 100, but the mask cuts it off at the window's edge.
    window.AddComponent<RectMask>();
    EXPECT_THAT(NamesAt({70, 70}), IsEmpty());
    window.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(NamesAt({10, 10}), IsEmpty());
    // Lets child opt out of the window's group, which had closed the whole branch to hits.
    child.AddComponent<CanvasGroup>().SetIgnoresParentGroups(true);
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("child"));
    child.GetComponent<RawImage>()->raycastTarget = false;
    EXPECT_THAT(NamesAt({10, 10}), IsEmpty());
}

/// Whatever moves, changes its size or its place in the tree, and whether or not a frame has passed since, the hits are
/// those of testing every graphic in turn.
TEST_F(Events, HitsFollowEveryChangeOfPlaceSizeAndTree) {
    // A fixed seed repeats the same numbers on each run, so a failing round can be reached again.
    std::mt19937 random(11);
    const auto below = [&](int limit) { return int(random() % limit); };
    std::vector<SceneObject*> parents{&AddRect("a", {0, 0, 400, 300}), &AddRect("b", {50, 50, 300, 200}),
                                      &AddRect("c", {0, 0, 200, 150})};
    std::vector<SceneObject*> panels;
    for (int i = 0; i < 300; ++i) {
        const Rect area{float(below(360)), float(below(260)), float(1 + below(60)), float(1 + below(60))};
        panels.push_back(&AddPanel(std::to_string(i), area, {}, parents[below(3)]));
    }
    // The reference answer: visits the whole canvas in drawing order and puts each hit at the
    // front, so the last drawn comes first. Inactive branches are skipped. The lambda gets itself
    // as an argument because it cannot refer to itself by name.
    const auto expected = [&](Vector2 point) {
        std::vector<std::string> names;
        const auto visit = [&](const SceneObject& object, auto& self) -> void {
            if (!object.ActiveInHierarchy()) return;
            const Graphic* graphic = object.GetComponent<Graphic>();
            if (graphic && graphic->raycastTarget && graphic->GetRectTransform().ContainsScreenPoint(point, nullptr))
                names.insert(names.begin(), object.name);
            for (const SceneObject* child : object.Children()) self(*child, self);
        };
        visit(*parents[0]->Parent(), visit);
        return names;
    };

    for (int round = 0; round < 160; ++round) {
        SceneObject& panel = *panels[below(300)];
        RectTransform& rect = *RectTransform::Of(panel);
        RectTransform& parent = *RectTransform::Of(*parents[below(3)]);
        // Each of the eight changes comes up 20 times in the 160 rounds. Panels are moved only
        // between the three parents, never under each other, so no cycle can arise.
        switch (round % 8) {
            case 0: rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(below(81) - 40, below(81) - 40)); break;
            case 1: rect.SetSizeDelta({1 + below(90), 1 + below(90)}); break;
            case 2: panel.SetActive(!panel.ActiveSelf()); break;
            case 3: rect.SetSiblingIndex(below(150)); break;
            case 4: rect.SetParent(&parent, below(2) == 0); break;
            case 5:
                parent.SetAnchoredPosition(parent.AnchoredPosition() + Vector2(below(41) - 20, below(41) - 20));
                break;
            case 6:
                // Now and then out of the canvas's plane, which no grid of that plane can hold.
                parent.SetLocalEulerAngles({below(4) == 0 ? 20 : 0, 0, float(below(360))});
                parent.SetLocalScale(Vector3(0.5f + below(100) / 100.0f));
                break;
            default:
                // Changes a panel while its new parent is hidden and a frame has gone by, so the
                // change has to be noticed when the parent comes back.
                parent.Owner().SetActive(false);
                Step();
                rect.SetParent(&parent, false);
                rect.SetAnchoredPosition({below(300), below(200)});
                parent.Owner().SetActive(true);
        }
        // Three and eight share no factor, so each kind of change is probed both right away and
        // after a frame.
        if (round % 3 == 0) Step();
        for (int probe = 0; probe < 20; ++probe) {
            const Vector2 point(below(4000) / 10.0f, below(3000) / 10.0f);
            ASSERT_EQ(NamesAt(point), expected(point)) << "in round " << round << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(Events, ScriptsBuildAScreenAndHearIt) {
    SetGlobal("root", Ref<SceneObject>(canvas.Owner()));
    RunLua(R"(
        local object = SceneObject.New("button")
        object.transform:SetParent(root.transform, false)
        local image = object:AddComponent(RawImage)
        image.color = Color.New(1, 0, 0, 1)
        image.rectTransform.sizeDelta = Vector2.New(40, 40)
        object:AddComponent(EventTrigger):Add(EventType.PointerClick, function(data)
            seen = string.format("%s %d %d %s %d", data.hovered.name, data.position.x, data.clickCount,
                                 tostring(Input.WasMouseReleased(0)), Screen.width)
        end))");
    // The button is centred on the 400 by 300 screen and reaches from 180 to 220 across, so both
    // clicks hit it. The second, five pixels away, still counts as a double click, and it
    // overwrites what the first left in seen.
    Click({210, 150});
    Click({215, 150});
    EXPECT_EQ(RunLua<std::string>("return seen"), "button 215 2 true 400");
    EXPECT_THAT(ScreenPixel(200, 150), IsColor(colors::kRed));
}

}  // namespace
}  // namespace tamrel

/*
 * Plays the preview scene with replayed keys, touches and form entries, and checks where the
 * player stands and which animation runs. The constructor loads the scene and keeps its
 * controller, through which the tests reach the player, the stick and the form. Play and Submit
 * both feed the device and then step the engine. Frames last a fixed 0.05 seconds there, so a walk
 * of four frames covers 0.5 units.
 */
#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/mini_map_camera.h"
#include "devtools/preview/event_trigger_assist_test.h"
#include "devtools/preview/required_part.h"
#include "devtools/preview/view_controler.h"
#include "devtools/types.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "support/expect.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/test_engine.h"
#include "world/pipeline/cb_renderer.h"

namespace tamrel {
namespace {

/// At half the layout's size, which puts the stick's centre at (80, 80).
class Preview : public TestEngine {
protected:
    Preview() : TestEngine({.width = 640, .height = 360}) {
        RegisterDevToolTypes(types);
        Service<Scenes>().Load("Preview");
        view = SceneObject::Find("/Preview")->GetComponent<ViewControler>();
        Step(2);
    }

    // The step length is fixed, so the distances do not depend on the machine's speed.
    void Play(std::string_view events, int frames) {
        Service<Device>().Play(Replay(events));
        Step(frames, 0.05);
    }

    // Fills in the row's field and presses its button through a real click. The first corner is
    // the lower left one, and five pixels up and right of it lie inside the button.
    void Submit(const std::string& row, std::string_view text) {
        RequiredPart<InputField>(*view->operation, row + "/InputField").SetText(text);
        const Vector2 at =
            WorldToScreen(RequiredPart<RectTransform>(*view->operation, row + "/Button").WorldCorners()[0],
                          view->uiCamera) +
            5.0f;
        Play(fmt::format("1 click {} {}", Truncate(at.x), Truncate(at.y)), 2);
    }

    // The tolerance of 0.02 is well below the 0.125 units walked in one frame, so one frame too
    // many or too few shows.
    void ExpectAt(Vector3 place, std::string_view state) const {
        const Vector3 at = view->target->GetTransform().Position();
        EXPECT_LT(glm::distance(at, place), 0.02) << at.x << ", " << at.z;
        EXPECT_EQ(view->target->GetComponent<Animator>()->StateName(), state);
    }

    Ref<ViewControler> view;
};

TEST_F(Preview, WalksByKeysUnderTheCamera) {
    // W moves the player for four frames; from the fifth, S cancels it. The player stays at 0.5
    // but keeps running, since keys are still held.
    Play("1 keydown W\n5 keydown S", 6);
    ExpectAt({0, 0, 0.5}, "Run1");
    // A is down from frame 2 until frame 6, four frames to the left. The camera keeps its offset
    // of (0, 11.5, -15) from the player.
    Play("1 keyup W\n1 keyup S\n2 keydown A\n6 keyup A", 7);
    ExpectAt({-0.5, 0, 0.5}, "Stand");
    EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), Vector3(-0.5, 11.5, -14.5)), 0.02);
}

TEST_F(Preview, WalksByTheStickAndForgetsKeysReleasedMeanwhile) {
    // The touch begins 20 pixels right of the stick's centre and so steers from the first frame. W
    // is pressed while the stick is held and adds nothing.
    Play("1 down 100 80\n2 move 300 80\n2 keydown W", 4);
    ExpectAt({0.5, 0, 0}, "Run1");
    EXPECT_NEAR(RequiredPart<RectTransform>(*view->joyStick, "content/finger").AnchoredPosition().x, 79, 0.01);
    // W comes up a frame after the finger does. Even one frame of walking by it would move z by
    // 0.125 and fail the check.
    Play("1 up 300 80\n2 keyup W", 4);
    ExpectAt({0.5, 0, 0}, "Stand");
}

TEST_F(Preview, FollowsItsOwnFingerWhenAnotherLifts) {
    // Finger 0 lands away from the stick and finger 1 takes hold of it. Lifting the former must
    // not release the latter, which steers left for frames 2 to 5.
    Play("1 down 500 200 0\n2 down 60 80 1\n3 up 500 200 0\n4 move 20 80 1", 5);
    ExpectAt({-0.5, 0, 0}, "Run1");
}

TEST_F(Preview, SwapsWhatExistsAndRefusesTheRest) {
    Submit("changePlayer", "1002");
    // Entered after the player was changed, so the effect hangs on the new one. The second effect
    // then takes the place of the first.
    Submit("changeEffect", "2001");
    Submit("changeEffect", "2002");
    Submit("changeScene", "1");
    // Three numbers that do not exist and one text that is no number. Each refusal must name the
    // entry both in the log and on the screen, and leave what was there.
    for (const auto& [row, text] :
         {std::pair("changePlayer", "77"), {"changeEffect", "77"}, {"changeScene", "77"}, {"changeScene", "x77"}}) {
        Submit(row, text);
        EXPECT_LOGGED(text);
        EXPECT_THAT(view->message->GetText(), HasSubstr(text));
    }
    EXPECT_TRUE(SceneObject::Find("Player/1002/Effect/2002"));
    EXPECT_FALSE(SceneObject::Find("1001") || SceneObject::Find("2001"));
    EXPECT_EQ(Service<Scenes>().Active().name, "PreviewDesert");
    // The new player in the new scene still obeys the keys.
    Play("1 keydown D", 4);
    ExpectAt({0.5, 0, 0}, "Run1");
}

TEST_F(Preview, AddsTriggerEntriesBesideThoseThatAreThere) {
    SceneObject& object = SceneObject::New("Pad");
    std::string calls;
    EventTriggerAssistTest::SetEventBackData(object, EventType::Drag, [&](EventData&) { calls += "a"; });
    // The data passed to Run is no PointerData, so this handler receives null and adds "b".
    EventTrigger& trigger = EventTriggerAssistTest::SetTriggerEvent(
        object, EventType::Drag, [&](PointerData* data) { calls += data ? "?" : "b"; });
    const auto data = std::make_shared<EventData>();
    trigger.Run(EventType::Drag, *data);
    // The final true makes this entry replace the earlier ones: the first run adds "ab" and the
    // second only "c". Had they stayed, the result would be "ababc".
    EventTriggerAssistTest::SetEvent(
        object, EventType::Drag, [&](EventData&) { calls += "c"; }, true);
    trigger.Run(EventType::Drag, *data);
    EXPECT_EQ(calls, "abc");
}

TEST_F(Preview, ShowsTheFrameRate) {
    auto& counter = view->Owner().AddComponent<FPS>();
    counter.text = view->message;
    // Frames of 0.13 seconds are about 7.7 a second, which one display shows as 8 and the other as
    // 7.
    Step(9, 0.13);
    EXPECT_EQ(view->message->GetText(), "8");
    EXPECT_EQ(view->Owner().GetComponent<FPSTest>()->Readout(), "FPS: 7");
    EXPECT_GE(BoundsOfPixels(ScreenPixels(), IsColor(colors::kRed)).x, 560);
    // The second readout follows the scaled time, so it drops to 0 although frames still pass.
    engine.SetTimeScale(0);
    Step(8, 0.13);
    EXPECT_EQ(view->Owner().GetComponent<FPSTest>()->Readout(), "FPS: 0");
}

TEST_F(Preview, RaisesTheCaptureFlagOnce) {
    auto& capture = view->Owner().AddComponent<MiniMapCamera1>();
    capture.Capture = true;
    Step();
    // Reads the shared flag and lowers it in one step, so that it does not stay raised after this
    // test.
    EXPECT_TRUE(std::exchange(CB_Renderer::Capture, false));
    EXPECT_FALSE(capture.Capture);
}

}  // namespace

}  // namespace tamrel

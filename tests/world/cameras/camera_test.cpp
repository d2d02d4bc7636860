/*
 * Runs the camera components for a few frames and checks where the view ends up. The fixture adds
 * one map camera before each test, and the test hangs a follow, shake or login component on it,
 * advances time with Step, then reads the transform or the view matrix. The shake tests also
 * collect a log of callbacks in Lua. The ring tests leave that camera alone and check the points,
 * visibility and log entries of a Circle drawn through a LineRenderer.
 */
#include "../test_world.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace tamrel {
namespace {

class Cameras : public TestWorld {
protected:
    /// How far the view is pushed aside, in view space.
    Vector3 ShakeOffset() const { return TransformPoint(camera.ViewMatrix(), camera.GetTransform().Position()); }

    // Leaves two Lua globals for the tests: shake, the component, and heard, a string to which the
    // listeners and the functions made by note append a word and a space. The order of words in
    // heard is thus the order of the calls.
    void AddShake() {
        SetGlobal("camera", camera);
        RunLua(R"(
            shake, heard = camera.sceneObject:AddComponent(CameraShake), ""
            shake._lstCameras:Add(camera)
            shake._vec3ShakeAmount, shake._vec3RotationAmount = Vector3.New(1, 1, 0), Vector3.New(0, 0, 1)
            function note(word) return function() heard = heard .. word .. " " end end
            shake.cameraShakeStarted:AddListener(note("started"))
            shake.allCameraShakesCompleted:AddListener(note("completed")))");
    }

    Camera& camera = AddMapCamera();
};

TEST_F(Cameras, FollowByTheirModeAndJumpWhenFarBehind) {
    auto& follower = camera.Owner().AddComponent<CamerResou>();
    EXPECT_EQ(std::pair(BigWorld::widht, BigWorld::height), std::pair(192, 128));
    follower.tf = SceneObject::New("target").GetTransform();
    follower.followSpeed = 5;

    // With speed 5 and a step of 0.02, mode 1 covers 5 * 0.02 = 0.1 even at time scale 0, while
    // mode 3 uses scaled time and covers 0.05 at half speed. Mode 5 does not move for a target at
    // 1.9 but jumps to one at 2.1, and mode 1 jumps in the same way to a target at 3.
    const struct {
        int mode;
        float timeScale, targetX, expected;
    } cases[] = {
        {0, 1, 1, 1}, {1, 1, 1, 0.1f}, {1, 0, 1, 0.1f}, {3, 0.5f, 1, 0.05f}, {2, 1, 1, 0.0616f},
        {2, 0, 1, 0}, {4, 0, 1, 0},    {5, 1, 1.9f, 0}, {5, 1, 2.1f, 2.1f},  {1, 1, 3, 3},
    };
    for (const auto& [mode, timeScale, targetX, expected] : cases) {
        follower.type = mode;
        // Cleared together with the camera's position, so that no case inherits motion from the
        // one before.
        follower.smoothDir = {};
        engine.SetTimeScale(timeScale);
        // The height of 5 does not count towards the distance that triggers a jump, or the case at
        // 1.9 would jump too.
        follower.tf->SetPosition({targetX, 5, 0});
        camera.GetTransform().SetPosition({});
        Step(1, 0.02);
        EXPECT_NEAR(camera.GetTransform().Position().x, expected, 1e-3) << mode << " " << timeScale << " " << targetX;
    }
}

TEST_F(Cameras, ShakeLessWithEachSwingAndAnnounceOnlyTheLastEnd) {
    AddShake();
    RunLua("CameraShake.Shake(note('first'))");
    EXPECT_NEAR(glm::length(ShakeOffset()), 0.1, 1e-4);
    Step(15, 0.01);
    EXPECT_NEAR(glm::length(ShakeOffset()), 0.08, 1e-4);

    // Starts while the first shake still runs. That is why "started" is heard once, and
    // "completed" comes after the first callback but just before the second.
    RunLua("shake:DoShake(note('second'))");
    Step(40, 0.01);
    EXPECT_EQ(RunLua<std::string>("return heard .. tostring(CameraShake.isShaking)"),
              "started first completed second false");
    EXPECT_LT(glm::length(ShakeOffset()), 1e-5);
}

TEST_F(Cameras, EaseOutOfAShakeWithoutSwingingTheView) {
    AddShake();
    RunLua("CameraShake.Shake(note('never'))  CameraShake.CancelShake(0.5)");
    // After 0.4 of the 0.5 seconds a fifth of the offset is left: 0.1 * 0.2 = 0.02.
    Step(4, 0.1);
    EXPECT_NEAR(glm::length(ShakeOffset()), 0.02, 1e-4);
    EXPECT_NEAR(camera.WorldToViewportPoint({}).z, 10, 0.01) << "it still looks down";
    Step(2, 0.1);
    EXPECT_LT(glm::length(ShakeOffset()), 1e-5);

    // Without a duration the offset is gone at once, before any step. A cancelled shake calls
    // neither its own callback nor the completed event.
    RunLua("CameraShake.Shake(note('never'))  CameraShake.CancelShake()");
    EXPECT_LT(glm::length(ShakeOffset()), 1e-5);
    StepSeconds(1, 0.05);
    EXPECT_EQ(RunLua<std::string>("return heard"), "started started ");
}

TEST_F(Cameras, PresentOneCharacterAtATime) {
    SetGlobal("camera", camera);
    RunLua(R"(
        local login = camera.sceneObject:AddComponent(LoginCameraCtrl)
        login.light_nan, login.light_nv = SceneObject.New("male"), SceneObject.New("female")
        local a, b = SceneObject.New("a"):AddComponent(MeshRenderer), SceneObject.New("b"):AddComponent(MeshRenderer)
        login:LookAtTarget(a.transform, 0, 1)
        login:LookAtTarget(b.transform, 0, 2)
        assert(a.sceneObject.layer == 0 and b.sceneObject.layer == 8)
        assert(login.light_nv.activeSelf and not login.light_nan.activeSelf))");
    camera.SetEnabled(false);
    Step(200);
    // The camera ends at height 1.2 and distance 7, looking at a point 0.5 above the origin: 1.2 -
    // 0.7 = 0.5 and 7 - 7 = 0.
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), Vector3(0, 1.2f, 7)), 0.01);
    EXPECT_LT(glm::distance(camera.GetTransform().Forward(), Normalized({0, -0.7f, -7})), 0.01);
}

TEST_F(Cameras, RingsAreSizedInCells) {
    const SceneObject& ring = Spawn(R"({"name": "ring", "components": {"LineRenderer": {}, "Circle": {"n": 4}}})");
    RunLua("SceneObject.Find('ring'):GetComponent(Circle):ShowCircle(3, 2)");
    const std::vector<Vector3>& points = ring.GetComponent<LineRenderer>()->points;
    ASSERT_EQ(points.size(), 5);
    // Four segments need five points, as the last closes the ring. Three cells of 0.96 give a
    // radius of 1.44 in the world, which is 0.72 in local units under a parent scale of 2.
    EXPECT_LT(glm::distance(points[1], Vector3(0.72f, 0, 0)) + glm::distance(points[4], Vector3(0, 0.72f, 0)), 1e-5);
}

TEST_F(Cameras, HideARingUnderAParentOfScaleZeroUntilOneFitsAgain) {
    const SceneObject& ring = Spawn(R"({"name": "ring", "components": {"LineRenderer": {}, "Circle": {"n": 4}}})");
    const LineRenderer& line = *ring.GetComponent<LineRenderer>();
    const struct {
        int grids;
        float parentScale;
        bool shown;
    } cases[] = {{3, 0, false}, {0, 0, false}, {3, 1, true}, {3, 1, true}, {-2, 0, false}, {3, 2, true}};
    // Grows by one entry per hidden case and is compared in full after each call, so a missing,
    // repeated or stray warning fails at the case that caused it.
    std::vector<std::string> warned;
    for (const auto& [grids, parentScale, shown] : cases) {
        RunLua(fmt::format("SceneObject.Find('ring'):GetComponent(Circle):ShowCircle({}, {})", grids, parentScale));
        EXPECT_EQ(line.points.size(), 5) << grids << " " << parentScale;
        EXPECT_EQ(line.Enabled(), shown) << grids << " " << parentScale;
        if (!shown)
            warned.push_back(fmt::format(
                "ring: a ring of {} cells under a parent of scale 0 has no size that can be drawn, and is hidden",
                grids));
        EXPECT_THAT(LogEntriesWith("has no size"), testing::ElementsAreArray(warned)) << grids << " " << parentScale;
    }
    ClaimLogged("has no size");
    EXPECT_LT(glm::distance(line.points[1], Vector3(0.72f, 0, 0)), 1e-5);
}

TEST_F(Cameras, RingsHaveFromOneToTenThousandSegments) {
    Spawn(R"({"name": "ring", "components": {"LineRenderer": {}, "Circle": {}}})");
    RunLua("ring = SceneObject.Find('ring'):GetComponent(Circle)");
    // The values just outside both ends of the range.
    for (const int n : {0, 10'001})
        EXPECT_FAILS(RunLua(fmt::format("ring.n = {}  ring:ShowCircle(3, 1)", n)),
                     fmt::format("test:1: Circle.ShowCircle: n must be from 1 to 10000, not {}\n", n));
    RunLua("ring.n = 10000  ring:ShowCircle(3, 1)");
    EXPECT_EQ(SceneObject::Find("ring")->GetComponent<LineRenderer>()->points.size(), 10'001);
}

}  // namespace
}  // namespace tamrel

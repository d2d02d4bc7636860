/*
 * Covers how long a scene's record stays cached, how a stored light is copied onto a real one, and
 * how changes of the boxes around the player are reported. The tests move time and the player by
 * hand and watch the effect through reference counts, plain fields and polled results.
 */
#include "test_world.h"
#include "world/scenes/scene_bounds_cheaker.h"

namespace tamrel {
namespace {

using SceneRecords = TestWorld;

TEST_F(SceneRecords, StayCachedForThirtySecondsAfterTheyClose) {
    auto record = std::make_shared<SceneInfo>();
    record->reflectionProbe = {.Intensity = 2, .bakedTexture = Texture::Gray()};
    BigWorld& world = BigWorld::Instance();
    world.StartLoadScene(record);
    EXPECT_EQ(SceneObject::Find("Reflection Probe")->GetComponent<ReflectionProbe>()->intensity, 2);
    EXPECT_FALSE(record->OverTime(true));

    record->StopLoadScene();
    // The world's own reference has to go, so that the count shows only this test's pointer and
    // the cache's.
    world.sceneInfo = nullptr;
    // The seconds add up: after 29 the cache still holds the record, and after 31 only the test
    // does.
    for (const auto& [seconds, holders] : {std::pair{29, 2}, {2, 1}}) {
        clock.Advance(seconds);
        world.ClearSceneInfo();
        EXPECT_EQ(record.use_count(), holders);
    }
}

TEST_F(SceneRecords, CopyEveryStoredLightValueOntoTheLight) {
    // The numbers all differ, so two fields swapped in the copy would show.
    const EngineLight record{.type = LightType::Directional,
                             .pos = {1, 2, 3},
                             .Color = {1, 0.5f, 0, 1},
                             .Range = 1,
                             .SpotAngle = 2,
                             .Intensity = 3,
                             .bounceIntensity = 4,
                             .renderMode = LightRenderMode::PerVertex,
                             .shadows = LightShadows::Soft,
                             .shadowBias = 5,
                             .shadowNormalBias = 6,
                             .shadowNearPlane = 7,
                             .shadowStrength = 8,
                             .layerMask = 9};
    Light& light = SceneObject::New("sun").AddComponent<Light>();
    record.ValueToEngine(&light);
    // A missing light must be accepted and ignored.
    record.ValueToEngine(nullptr);

    EXPECT_THAT((std::vector{light.range, light.spotAngle, light.intensity, light.bounceIntensity, light.shadowBias,
                             light.shadowNormalBias, light.shadowNearPlane, light.shadowStrength}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(light.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(light.type, LightType::Directional);
    EXPECT_EQ(light.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(light.renderMode, LightRenderMode::PerVertex);
    EXPECT_EQ(light.shadows, LightShadows::Soft);
    EXPECT_EQ(light.cullingMask, 9);
}

TEST_F(SceneRecords, ReportTheBoxesThatThePlayerEntersAndLeaves) {
    SceneObject& object = SceneObject::New("player");
    object.AddComponent<SceneBoundsCheaker>();
    GameRoot::maiPlayer = object.GetTransform();
    SceneBoundsCheaker::Publish({{{100, 0, 0}, {1, 1, 1}}, {{10, 0, 0}, {1, 1, 1}}});
    const auto awaitChanges = [&] {
        std::vector<int> changed;
        // Taking a result uses it up, so the condition stores it as it tests it. The result may
        // come some frames later.
        StepUntil([&] { return !(changed = SceneBoundsCheaker::TakeResult()).empty(); });
        return changed;
    };
    // From the origin the box at 10 already counts as entered although it is only 1 wide, while
    // the one at 100 does not.
    EXPECT_THAT(awaitChanges(), ElementsAre(1));
    object.GetTransform().SetPosition({90, 0, 0});
    // At 90 the player comes near box 0 and leaves box 1. The list names both without telling
    // which is which.
    EXPECT_THAT(awaitChanges(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace tamrel

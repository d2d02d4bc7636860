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
    world.sceneInfo = nullptr;
    for (const auto& [seconds, holders] : {std::pair{29, 2}, {2, 1}}) {
        clock.Advance(seconds);
        world.ClearSceneInfo();
        EXPECT_EQ(record.use_count(), holders);
    }
}

TEST_F(SceneRecords, ReportTheBoxesThatThePlayerEntersAndLeaves) {
    SceneObject& object = SceneObject::New("player");
    object.AddComponent<SceneBoundsCheaker>();
    GameRoot::maiPlayer = object.GetTransform();
    SceneBoundsCheaker::Publish({{{100, 0, 0}, {1, 1, 1}}, {{10, 0, 0}, {1, 1, 1}}});
    const auto awaitChanges = [&] {
        std::vector<int> changed;
        StepUntil([&] { return !(changed = SceneBoundsCheaker::TakeResult()).empty(); });
        return changed;
    };
    EXPECT_THAT(awaitChanges(), ElementsAre(1));
    object.GetTransform().SetPosition({90, 0, 0});
    EXPECT_THAT(awaitChanges(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace tamrel

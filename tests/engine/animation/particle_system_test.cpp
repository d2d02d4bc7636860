/*
 * Steps a particle system in quarter-second frames and checks how many particles live, and what
 * one of them looks like on screen. The counts depend on emission, lifetime and limit together, so
 * a change in any of these shifts the whole row.
 */
#include "engine/animation/particle_system.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/expect.h"
#include "support/pixels.h"

namespace tamrel {
namespace {

class Particles : public ::testing::Test {
protected:
    std::vector<size_t> CountsOver(int frames) {
        std::vector<size_t> counts;
        while (frames-- > 0) {
            engine.RunFrame(0.25);
            counts.push_back(system.Particles().size());
        }
        return counts;
    }

    Engine engine;
    SceneObject& effect = SceneObject::New("Effect");
    ParticleSystem& system = effect.AddComponent<ParticleSystem>();
};

TEST_F(Particles, ComeAtTheirRateAndInBurstsAndStartOverWithTheirObject) {
    system.loop = false;
    system.rate = 6;
    system.burst = 10;
    // At 1.5 particles a frame the fraction carries over: 10 + 1, then 13, 14 and 16. Emission
    // ends after one second, just as the burst dies of age.
    EXPECT_THAT(CountsOver(8), ElementsAre(11, 13, 14, 16, 5, 3, 2, 0));
    effect.SetActive(false);
    effect.SetActive(true);
    system.maxParticles = 12;
    // Reactivation clears the old particles and repeats the burst; the second frame would reach 13
    // but for the limit.
    EXPECT_THAT(CountsOver(2), ElementsAre(11, 12));
}

TEST_F(Particles, LiveOnAfterAStopThatReachesTheChildren) {
    ParticleSystem& sparks = SceneObject::New("Sparks", &effect.GetTransform()).AddComponent<ParticleSystem>();
    system.rate = 4;
    EXPECT_THAT(CountsOver(6), ElementsAre(1, 2, 3, 4, 4, 4));
    system.Stop();
    EXPECT_THAT(CountsOver(4), ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(sparks.Particles(), IsEmpty());
    system.Play();
    EXPECT_TRUE(sparks.IsEmitting());
}

TEST_F(Particles, FaceTheCameraAndChangeOverTheirLife) {
    Service<Device>().SetScreenSize({64, 64});
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 32;
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    effect.GetTransform().SetPosition({10, 0, 0});
    system.rate = system.spread = 0;
    system.burst = 1;
    system.speed = 40;
    system.startSize = 4;
    system.endSize = 12;
    system.startColor = {1, 0, 0};
    system.endColor = {0, 0, 1};

    // The particle is born in the first frame, so after three it is 0.5 s old, halfway through its
    // life: size 8, colour between red and blue, 20 units travelled. One unit covers one pixel
    // here.
    CountsOver(3);
    EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor({128, 0, 128})), (PixelRect{38, 48, 8, 8}));
}

}  // namespace
}  // namespace tamrel

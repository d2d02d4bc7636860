/*
 * Times an engine frame in which a hundred components tick, while a given number of idle
 * components and as many inactive ones stand by. Comparing the two sizes shows whether bystanders
 * cost anything per frame.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/types.h"

namespace tamrel {
namespace {

struct Idle : Component {};

struct Busy : Component {
    void Tick(const Frame& frame) override { elapsed += frame.delta; }

    float elapsed = 0;
};

/// A frame of 100 working components, among inactive objects and components that have no per-frame callback.
void FrameAmongBystanders(benchmark::State& state) {
    Engine engine;
    RegisterSceneTypes(engine.Types());
    for (int i = 0; i < 100; ++i) SceneObject::New("busy").AddComponent<Busy>();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::New("idle").AddComponent<Idle>();
        SceneObject::New("inactive").AddComponent<Busy>().Owner().SetActive(false);
    }
    // Untimed frames take up the first-time work of the new objects.
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.1);
    for ([[maybe_unused]] auto pass : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(FrameAmongBystanders)->Arg(1'000)->Arg(100'000);

}  // namespace
}  // namespace tamrel

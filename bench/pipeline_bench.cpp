/*
 * Times a simple scene bare, with single effects on the camera, and with the rendering pipeline
 * and its effects. Stage sets up the runtime, the camera and the floor; a set-up function then
 * adds what its case measures. FrameWith runs a few frames untimed, times the rest, and keeps a
 * picture of the last one. The cases register themselves from a table during static
 * initialization.
 */
#include <benchmark/benchmark.h>

#include "base/file.h"
#include "base/text.h"
#include "core/config/config.h"
#include "engine/assets/built_in.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "formats/bundle_file.h"
#include "support/pixels.h"
#include "support/temp_folder.h"
#include "world/big_world.h"
#include "world/pipeline/cb_renderer.h"
#include "world/pipeline/ui_bloom.h"
#include "world/pipeline/ui_bloom_hq.h"

// Whole frames at 1280x720 of a lit floor. An effect's cost is its frame less the one that it is added to, and is best
// given in plain blits: `bare+blit` less `bare`.
namespace tamrel {
namespace {

/// The two bundles that a packed game has, made of the built-in shaders as the packer makes them.
void WritePipelineShaders() {
    for (const std::string_view name : {"CB_Renderer", "Shadowmapping"}) {
        const std::string file = fmt::format("shaders/{}.shader", name);
        const auto source = std::ranges::find(BuiltInFiles(), file, &EmbeddedFile::path);
        // Only the bundle's path is in lower case; the entry inside keeps its name. CB_Renderer
        // goes into the bundle shader/cb_renderer under the name CB_Renderer.
        const std::string path = ToLower(fmt::format("shader/{}", name));
        WriteFile(fmt::format("{}/{}{}", Config::PlatformFolder(), path, kBundleExtension),
                  BundleFile{path, {{name, "shader", source->bytes}}}.Write());
    }
}

struct Stage {
    Stage() {
        Config::persistentDataPath = folder / "data";
        // The bundles must be in place before AddPipeline creates the components that the shaders
        // are for.
        WritePipelineShaders();
        camera.GetTransform().SetPosition({0, 0, -5});
        SceneObject& floor = SceneObject::New("floor");
        floor.GetTransform().SetLocalScale(Vector3(20));
        floor.AddComponent<MeshFilter>().sharedMesh = BuiltIn<Mesh>("meshes/quad");
        floor.AddComponent<MeshRenderer>().SetSharedMaterial(&Material::Default("Tamrel/Model"));
    }

    // Returns the scene's settings, on which a case switches on its one effect. With nothing
    // switched on, the result is the plain pipeline that the others are compared with.
    GlobalSceneData& AddPipeline() {
        camera.Owner().AddComponent<CB_Renderer>();
        return camera.Owner().AddComponent<GlobalSceneData>();
    }

    TempFolder folder;
    Runtime runtime{{.dataFolder = folder / "data"}};
    // Initialized after the runtime, whose engine must exist before objects are made.
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
};

void Blit(Stage& stage) {
    // The callback runs long after this function has returned, so it holds the texture through a
    // Ref of its own.
    stage.camera.afterRender.Add(
        [source = Ref(Create<Texture>(1280, 720))] { Service<Graphics>().Blit(source, nullptr); });
}

void Grading(Stage& stage) {
    GlobalSceneData& scene = stage.AddPipeline();
    scene.useColorCorrection = true;
    scene.lutTexture = Create<Texture>(256, 16);
}

void Shadows(Stage& stage) {
    GlobalSceneData& scene = stage.AddPipeline();
    // Two switches are set here, one global to BigWorld and one of this scene, and the light is
    // handed over separately.
    BigWorld::showShadow = scene.useShadow = true;
    scene.shadowLight = SceneObject::New("sun").AddComponent<Light>();
}

void FineBloom(Stage& stage) {
    auto& bloom = stage.camera.Owner().AddComponent<UIBloomHQ>();
    bloom.SetCamera(&stage.camera);
    bloom.start = true;
}

void FrameWith(benchmark::State& state, void (*setUp)(Stage&), const char* name) {
    Stage stage;
    setUp(stage);
    // Loading and other first-time work is done in these frames. The step is 0 here and in the
    // timed loop, so no game time passes and the scene does not move between frames.
    for (int i = 0; i < 5; ++i) stage.runtime.engine.RunFrame(0);
    for ([[maybe_unused]] auto frame : state) stage.runtime.engine.RunFrame(0);
    KeepPicture(ScreenPixels(), fmt::format("pipeline-{}", name));
}

// The initializer of this constant does the registering, so the cases are known before main runs.
const bool registered = [] {
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"bare", [](Stage&) {}},
        {"bare+blit", Blit},
        {"bare+ui_bloom", [](Stage& stage) { stage.camera.Owner().AddComponent<UIBloom>().start = true; }},
        {"bare+ui_bloom_hq", FineBloom},
        {"pipeline", [](Stage& stage) { stage.AddPipeline(); }},
        {"pipeline+bloom", [](Stage& stage) { stage.AddPipeline().useBloom = true; }},
        {"pipeline+fog", [](Stage& stage) { stage.AddPipeline().useHeightFog = true; }},
        {"pipeline+grading", Grading},
        {"pipeline+shadows", Shadows},
        {"pipeline+vignette", [](Stage& stage) { stage.AddPipeline().useVignette = true; }},
    };
    // The name serves twice, for the benchmark and for the kept picture. It may be passed as a
    // pointer because it is a string literal, which outlives the table. Real time is used so that
    // waiting in a frame counts as well.
    for (const auto& [name, setUp] : cases)
        benchmark::RegisterBenchmark(name, FrameWith, setUp, name)->Unit(benchmark::kMillisecond)->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace tamrel

#include <filesystem>

#include "engine/assets/asset_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "fuzz/fuzz_entry.h"

namespace tamrel {
namespace {

/// The engine with every type registered, as templates meet it in the client. It is made once, and nothing that a
/// template holds is woken, so it stays as it was made.
Engine& TheEngine() {
    static const auto runtime = std::make_unique<Runtime>(
        Runtime::Options{.dataFolder = (std::filesystem::temp_directory_path() / "tamrel-fuzz").string()});
    return runtime->engine;
}

/// The input as the only entry of a bundle, read as a template and as a scene. The frame afterwards lets the engine
/// finish destroying what was read.
void Templates(ByteView input) {
    Engine& engine = TheEngine();
    const auto refused = [](auto read) {
        try {
            read();
        } catch (const Error&) {
        }
    };
    {
        AssetStore store("fuzz/", {EntryOfFile("input.json", input), EntryOfFile("input.scene.json", input)});
        refused([&] { store.Load<SceneObject>("input"); });
        refused([&] { store.ReadScene("input"); });
    }
    engine.RunFrame(0);
}

const FuzzEntry kTable[] = {{"template", &Templates}};

}  // namespace

std::span<const FuzzEntry> SceneFuzzEntries() {
    return kTable;
}

}  // namespace tamrel

/*
 * Drives the engine frame by frame on a manual clock and loads test content from a temporary
 * folder. The stepping functions all end in Step, which moves the clock and then runs the frame.
 * Spawn goes through MakeBundle, so test objects take the path of a bundle written to disk and
 * loaded.
 */
#include "support/test_engine.h"

#include <cmath>

#include "engine/assets/bundle.h"
#include "engine/scene/script_loop.h"

namespace tamrel {
namespace {

Runtime::Options WithDataFolder(Runtime::Options options, const TempFolder& folder) {
    options.dataFolder = folder / "data";
    return options;
}

}  // namespace

TestEngine::TestEngine(Runtime::Options options) : runtime(WithDataFolder(std::move(options), folder)) {}

TestEngine::~TestEngine() = default;

void TestEngine::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code in the frame already sees the new time.
        clock.Advance(secondsEach);
        engine.RunFrame(secondsEach);
    }
}

void TestEngine::StepSeconds(double seconds, double secondsEach) {
    // Part of a frame counts as a whole one: 0.05 s at 0.02 s each gives 3 frames. The small
    // deduction keeps a rounding error such as 6.0000001 from becoming 7.
    Step(static_cast<int>(std::ceil(seconds / secondsEach - 1e-6)), secondsEach);
}

bool TestEngine::StepUntil(FunctionRef<bool()> done) {
    return WaitUntil([&] {
        // Checked before each frame, so a condition that already holds runs none.
        if (done()) return true;
        Step(1, 0);
        return false;
    });
}

LuaMachine& TestEngine::Lua() {
    if (!lua) {
        lua = std::make_unique<LuaMachine>(LuaMachine::Options{});
        lua->Bind(types);
        SceneObject& host = SceneObject::New("Scripts");
        host.KeepAcrossScenes();
        host.AddComponent<ScriptLoop>().Drive(*lua);
    }
    return *lua;
}

Bundle& TestEngine::MakeBundle(std::string_view path, const Files& files) {
    BundleFile bundle{path};
    for (const auto& [name, bytes] : files) bundle.entries.push_back(EntryOfFile(name, bytes));
    return Bundle::Load(folder.Write(fmt::format("bundles/{}", path), bundle.Write()));
}

SceneObject& TestEngine::Spawn(std::string_view json, Transform* parent, Files files) {
    // The entry's name must match the one that Load asks for below.
    files.emplace_back("test.json", json);
    return SceneObject::Clone(*MakeBundle("test", files).Assets().Load<SceneObject>("test"), parent);
}

}  // namespace tamrel

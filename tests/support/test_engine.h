#pragma once

#include <optional>

#include "base/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_machine.h"
#include "support/expect.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace tamrel {

class Bundle;

/// The whole engine on a clock that moves only when the test steps it. Test fixtures derive from this.
class TestEngine : public testing::Test {
    friend class TestScreen;

protected:
    static constexpr double kFrame = 1.0 / 60;

    using Files = std::vector<std::pair<std::string, Bytes>>;

    explicit TestEngine(Runtime::Options options = {});
    ~TestEngine() override;

    void Step(int frames = 1, double secondsEach = kFrame);

    /// Runs as many frames as make up the time.
    void StepSeconds(double seconds, double secondsEach = kFrame);

    /// Runs frames in which no time passes, until another thread has brought the condition about.
    bool StepUntil(FunctionRef<bool()> done);

    /// A machine that is made on first use, with the types that are registered by then.
    virtual LuaMachine& Lua();

    /// Runs Lua source and gives its first result.
    template <class Result = void>
    Result RunLua(std::string_view source) {
        return Lua().Load(source, "test").Call<Result>();
    }

    /// Runs `body` with the compiler on and again with it off, giving it "on" or "off": the binding reaches members
    /// through other functions in each mode.
    template <class Body>
    void WithCompilerOnAndOff(Body body) {
        for (const char* mode : {"on", "off"}) {
            RunLua(std::string("jit.") + mode + "()");
            body(mode);
        }
    }

    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        Lua().Globals().Set(name, value);
    }

    /// Writes a bundle of these files ("icons/sword.png") and loads it.
    Bundle& MakeBundle(std::string_view path, const Files& files);

    /// Reads a template from JSON, with these files beside it, and clones it into the scene.
    SceneObject& Spawn(std::string_view json, Transform* parent = nullptr, Files files = {});

    ManualClock clock;
    TempFolder folder;
    Runtime runtime;
    Engine& engine = runtime.engine;
    Registry& types = engine.Types();
    std::unique_ptr<LuaMachine> lua;
};

}  // namespace tamrel

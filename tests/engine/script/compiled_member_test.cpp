/*
 * Runs the same scripts with LuaJIT's compiler on and off and demands equal results and equal
 * messages. The fixture marks Walker's methods with RunsNoScripts, which gives them a compiled
 * form, and fills a table with unsuitable values. Loops of 300 rounds make the compiler take over
 * before the interesting round comes. Further tests cover which methods may carry the mark, what
 * happens when a marked method does call a script, and when accessors switch between their two
 * forms.
 */
#include <functional>

#include "engine/object/type_builder.h"
#include "support/test_engine.h"

// Compiled scripts call fields and methods that run no scripts through the foreign-function interface; these check
// that those calls take, refuse and fail exactly as the usual ones do.
namespace tamrel {
namespace {

enum class Mood { Calm = 1, Angry = 2 };

struct Walker : Component {
    double Move(double by, float more) { return x += by + more; }
    int Count(uint8_t n) { return n; }
    Mood Turn(Mood to) { return mood = to; }
    bool Above(double level) { return x > level; }
    // Takes eight arguments, the most that a compiled form allows, and weights each differently,
    // so that swapped or lost arguments change the sum.
    double Weigh(int a, int b, int c, int d, int e, int f, int g, double h) {
        return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
    }
    // Stop and Halt differ in that only Halt's message already names the member; the script must
    // see the name once in both cases.
    void Stop() { throw Error("cannot stop here"); }
    void Halt() { throw Error("Walker.Halt: not while walking"); }
    // Breaks the promise of its mark as soon as question holds a script's function.
    void Ask() { question(); }

    double x = 0;
    uint8_t level = 0;
    Mood mood = Mood::Calm;
    bool on = false;
    Action question;
};

// Has an x like Walker but is another class, so Walker's members must refuse it and not read its
// field.
struct Stranger : Component {
    double x = 0;
};

struct Odd : Component {};

class CompiledMember : public TestEngine {
protected:
    CompiledMember() {
        types.Enum<Mood>("Mood", {{"CALM", Mood::Calm}, {"ANGRY", Mood::Angry}});
        types.Component<Stranger>("Stranger").Property("x", &Stranger::x);
        // Each RunsNoScripts applies to the method registered just before it.
        types.Component<Walker>("Walker")
            .Method("Move", &Walker::Move, "by", "more")
            .RunsNoScripts()
            .Method("Count", &Walker::Count, "n")
            .RunsNoScripts()
            .Method("Turn", &Walker::Turn, "to")
            .RunsNoScripts()
            .Method("Above", &Walker::Above, "level")
            .RunsNoScripts()
            .Method("Weigh", &Walker::Weigh, "a", "b", "c", "d", "e", "f", "g", "h")
            .RunsNoScripts()
            .Method("Stop", &Walker::Stop)
            .RunsNoScripts()
            .Method("Halt", &Walker::Halt)
            .RunsNoScripts()
            .Method("Ask", &Walker::Ask)
            .RunsNoScripts()
            .Property("x", &Walker::x)
            .Property("level", &Walker::level)
            .Property("mood", &Walker::mood)
            .Property("on", &Walker::on)
            .Property("question", &Walker::question);
        // The junk has 16 entries, the first of them nil. Two carry an __index that raises an
        // error, and the proxy also hides its metatable, so a check that looks into a value by
        // indexing it gives itself away. `gone` is a Walker whose object has been destroyed.
        RunLua(R"(
            walker = SceneObject.New("walker"):AddComponent(Walker)
            stranger = SceneObject.New("stranger"):AddComponent(Stranger)
            gone = SceneObject.New("gone"):AddComponent(Walker)
            SceneObject.Destroy(gone.sceneObject)
            local proxy = newproxy(true)
            local meta = getmetatable(proxy)
            meta.__index = function() error("a foreign __index ran") end
            meta.__metatable = false
            junk = {nil, 0 / 0, "1", {}, setmetatable({}, {__index = error}), io.stdout, proxy, stranger, gone,
                    Walker, 1e300, -1, 256, 3, true, print})");
    }

    /// The message of `statement`, which uses `v`, with `v` set to junk number `index`. With the compiler on, the
    /// statement runs in a loop that the compiler takes over, and only its last round takes the junk; before, `v` is
    /// `good`.
    std::string FailureOf(const char* good, const char* statement, int index, bool compiled) {
        try {
            // 300 rounds are well above the 56 after which LuaJIT by default treats a loop as hot.
            RunLua(
                fmt::format("jit.{}()  local bad = junk[{}]  for i = 1, 300 do local v = i < 300 and {} or bad  {} end",
                            compiled ? "on" : "off", index, good, statement));
        } catch (const std::exception& failure) {
            return failure.what();
        }
        // Not a mistake in itself: some junk suits some statements, such as 3 for Count, and then
        // both modes have to accept it.
        return "no failure";
    }

    /// The whole message of the error that `source` raises, as the script's own `pcall` sees it.
    std::string FailureOf(const std::string& source) {
        SetGlobal("source", source);
        return RunLua<std::string>(
            "local ok, message = pcall(assert(loadstring(source, '=test'))) return ok and 'no error' or message");
    }
};

TEST_F(CompiledMember, RefusesJunkWithTheMessagesOfTheUsualWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "walker:Move(v, 1)"},
        {"1", "walker:Move(1, v)"},
        {"nil", "walker:Move(1, 2, v)"},
        {"walker", "walker.Move(v, 1, 2)"},
        {"walker", "Walker.Move(v, 1, 2)"},
        {"1", "walker:Count(v)"},
        {"1", "walker:Turn(v)"},
        {"1", "walker:Above(v)"},
        {"1", "walker.x = v"},
        {"1", "walker.level = v"},
        {"1", "walker.mood = v"},
        {"walker", "local _ = debug.getmetatable(walker).__index(v, 'x')"},
        {"walker", "debug.getmetatable(walker).__newindex(v, 'x', 1)"},
    };
    for (const auto& [good, statement] : cases) {
        for (int index = 1; index <= 16; ++index) {
            // The run without the compiler sets the standard, so no message needs to be written
            // out here.
            const std::string usual = FailureOf(good, statement, index, false);
            EXPECT_EQ(FailureOf(good, statement, index, true), usual) << statement << " with junk " << index;
            // The word comes from the proxy's own __index; finding it would mean that the check
            // ran code of the value it was testing.
            EXPECT_THAT(usual, Not(HasSubstr("foreign"))) << statement << " with junk " << index;
        }
    }
}

TEST_F(CompiledMember, GivesWhatTheUsualWayGives) {
    for (const bool compiled : {true, false}) {
        RunLua(compiled ? "jit.on()" : "jit.off()");
        // x starts each round at 0, so Move gives 2.5, which is above 2 but not above 3. Count
        // cuts 7.9 to 7, and i % 256 keeps level within its uint8_t. Weigh adds 1 + 2 + 3 + 4 + 5
        // + 6 = 21, then 7 * i, then 8 * 0.5 = 4, hence 25 + 7 * i.
        EXPECT_TRUE(RunLua<bool>(R"(
            local all = true
            for i = 1, 300 do
                walker.x = 0
                walker.level = i % 256
                walker.mood = Mood.ANGRY
                all = all and walker:Move(1.5, 1) == 2.5 and walker:Count(7.9) == 7 and walker:Turn(Mood.CALM) == 1
                    and walker:Above(2) and not walker:Above(3) and walker.level == i % 256 and walker.mood == 1
                    and walker.on == false and walker:Weigh(1, 1, 1, 1, 1, 1, i, 0.5) == 25 + 7 * i
            end
            return all)"))
            << "compiled " << compiled;
    }
}

TEST_F(CompiledMember, RaisesAFailureOfTheMemberAtTheScriptsLineNamedOnce) {
    // The call stands on the second line of the chunk, so "test:2" shows that the error is placed
    // at the call and not at the loop. The text '8' is refused although Lua could convert it.
    const std::pair<const char*, const char*> cases[] = {
        {"walker:Stop()", "test:2: Walker.Stop: cannot stop here"},
        {"walker:Halt()", "test:2: Walker.Halt: not while walking"},
        {"walker:Weigh(1, 2, 3, 4, 5, 6, 7, '8')", "test:2: Walker.Weigh: argument 8 (h) must be a number, got string"},
    };
    WithCompilerOnAndOff([&](const char* mode) {
        for (const auto& [call, message] : cases)
            EXPECT_EQ(FailureOf(fmt::format("for i = 1, 300 do\n {} end", call)), message) << call << " " << mode;
    });
}

TEST_F(CompiledMember, EveryMethodMarkedToRunNoScriptsIsCalledInItsCompiledFormOnlyWithTheCompilerOn) {
    int marked = 0;
    // Goes through all registered types, the engine's included, so a mark added to any of them
    // changes the total below.
    for (const auto& type : types.All()) {
        for (const auto& function : type->functions) {
            if (function->runsScripts) continue;
            ++marked;
            const std::string member = fmt::format("{}.{}", type->name, function->name);
            WithCompilerOnAndOff([&](std::string_view mode) {
                // getinfo reports "Lua" for a function written in Lua, the form that the compiler
                // can work on, and "C" for the usual binding.
                EXPECT_EQ(RunLua<std::string>(fmt::format("return debug.getinfo({}).what", member)),
                          mode == "on" ? "Lua" : "C")
                    << member << " with the compiler " << mode;
            });
        }
    }
    EXPECT_EQ(marked, 8);
}

TEST_F(CompiledMember, AMethodThatCannotHaveACompiledFormIsRefusedTheMarkWithTheReason) {
    types.Component<Odd>("Odd");
    const auto number = [](Odd&, double) { return 1.0; };
    // Each case uses a member name of its own, so that nothing an earlier case registered can
    // count as an overload. Overloads are refused in both orders: when the mark follows the second
    // one, and when the second one follows the mark.
    const std::pair<std::function<void(TypeBuilder<Odd>)>, const char*> cases[] = {
        {[](auto odd) {
             odd.Method(
                    "Name", [](Odd&, std::string_view) {}, "text")
                 .RunsNoScripts();
         },
         "Odd.Name: is marked RunsNoScripts, but has no compiled form: its argument 1 (text) is not a number"},
        {[](auto odd) {
             odd.Method(
                    "Find", [](Odd&, int, int& found) { found = 1; }, "x", "found")
                 .RunsNoScripts();
         },
         "Odd.Find: is marked RunsNoScripts, but has no compiled form: its argument 2 (found) is not a number"},
        {[](auto odd) { odd.Method("Label", [](Odd&) { return std::string("odd"); }).RunsNoScripts(); },
         "Odd.Label: is marked RunsNoScripts, but has no compiled form: its result is neither a number nor a boolean"},
        {[](auto odd) { odd.Function("Count", [] { return 1; }).RunsNoScripts(); },
         "Odd.Count: is marked RunsNoScripts, but has no compiled form: it is static, and only a method has one"},
        {[](auto odd) {
             odd.Method(
                    "Sum", [](Odd&, int, int, int, int, int, int, int, int, int) { return 0; }, "a", "b", "c", "d", "e",
                    "f", "g", "h", "i")
                 .RunsNoScripts();
         },
         "Odd.Sum: is marked RunsNoScripts, but has no compiled form: it takes 9 arguments, and at most 8 go to "
         "compiled code"},
        {[&](auto odd) { odd.Method("Half", number, "x").Method("Half", [](Odd&) { return 0; }).RunsNoScripts(); },
         "Odd.Half: is marked RunsNoScripts, but has no compiled form: it has overloads"},
        {[&](auto odd) { odd.Method("Twice", number, "x").RunsNoScripts().Method("Twice", [](Odd&) { return 0; }); },
         "Odd.Twice: is marked RunsNoScripts, but has no compiled form: it has overloads"},
    };
    for (const auto& [registration, message] : cases)
        EXPECT_THAT([&] { registration(types.Extend<Odd>()); },
                    testing::ThrowsMessage<std::exception>(testing::StrEq(message)));
}

TEST_F(CompiledMember, FailsInsteadOfRunningAScriptThatItPromisedNotTo) {
    RunLua("walker.question = function() walker.x = 5 end");
    EXPECT_FAILS(RunLua("jit.on()  for i = 1, 300 do walker:Ask() end"),
                 "test:1: Walker.Ask: promised to run no scripts, but tried to run one");
    // x still has its first value, so the script's function was stopped before it did anything.
    EXPECT_EQ(RunLua<double>("return walker.x"), 0);
}

TEST_F(CompiledMember, ChangeAccessorsOnlyWhenTheCompilerIsTurnedForTheWholeMachine) {
    const char* accessor = "return debug.getinfo(debug.getmetatable(walker).__index).what";
    // The order matters, since each case starts from the state that the last one left. A function
    // or true as the argument concerns single functions and leaves the accessors alone; no
    // argument, or nil, switches the whole machine.
    const std::pair<const char*, const char*> cases[] = {
        {"jit.off()", "C"},       {"jit.on()", "Lua"},   {"jit.off(function() end)", "Lua"},
        {"jit.off(true)", "Lua"}, {"jit.off(nil)", "C"}, {"jit.on(function() end, true)", "C"},
        {"jit.on(nil)", "Lua"},
    };
    for (const auto& [turn, kind] : cases) {
        RunLua(turn);
        EXPECT_EQ(RunLua<std::string>(accessor), kind) << turn;
    }
    EXPECT_FAILS(RunLua("jit.off(1)"), "bad argument #1 to 'off'");
}

}  // namespace
}  // namespace tamrel

/*
 * Drives a component's bound methods and properties from Lua, to pin down which values they
 * accept, how the results come back and what each refusal says. The fixture registers the types
 * and then runs a script that leaves the globals `probe`, `stranger` and `gone` behind, which the
 * scripts of both tests use. One test evaluates scripts that return a boolean, the other matches
 * error messages. Both run their scripts with the compiler on and off, on the same objects, so a
 * value stored by one script is still there for the next.
 */
#include "engine/object/type_builder.h"
#include "support/test_engine.h"

// Members whose values are all numbers, booleans, enumerations, texts or instances are called directly; these check
// that they take and refuse exactly what every other member does.
namespace tamrel {
namespace {

// Starts at 1 and ends at 2, so 3 and 9 are numbers that no enumerator has, which the refusal
// cases rely on.
enum class Mood { Calm = 1, Angry = 2 };

struct Probe : Component {
    double Move(double x, float y) { return x + y; }
    // The narrow parameter gives the conversion a range to check: 3.9 is cut to 3 and 255 fits,
    // while 256 and -1 are refused instead of wrapping round.
    int Count(uint8_t n) { return n; }
    bool Flip(bool on) { return !on; }
    Mood Turn(Mood to) { return to; }
    // Joins by length and not up to a zero byte, so 'a\0b' comes back as the six bytes "hi a\0b".
    // Any conversion that stopped at the zero would show.
    std::string Greet(const std::string& name) { return "hi " + name; }
    std::string_view Echo(std::string_view text) { return text; }
    // A reference has no empty state, so nil is refused here, whereas Maybe takes a pointer and
    // gets nil as null.
    Probe& Pick(Probe& other) { return other; }
    Probe* Maybe(Probe* other) { return other; }
    // Registered with Function and called with a dot. It has no instance, so its first Lua
    // argument is already `n`.
    static int Twice(int n) { return 2 * n; }

    double speed = 0;
    uint8_t level = 0;
    bool on = false;
    Mood mood = Mood::Calm;
    std::string label;
    // Assigning nil empties it and reading it then gives nil. A destroyed Probe is refused, just
    // as it is for an argument.
    Ref<Probe> partner;
};

// A live, registered component that is not a Probe, for the cases where the instance is real but
// of the wrong type.
struct Stranger : Component {};

class DirectMember : public TestEngine {
protected:
    // The types have to be registered before the script at the end runs, because that script names
    // Probe and Stranger as globals.
    DirectMember() {
        types.Enum<Mood>("Mood", {{"CALM", Mood::Calm}, {"ANGRY", Mood::Angry}});
        types.Component<Stranger>("Stranger");
        // The names after a method's pointer are the ones its messages quote, as in "argument 1
        // (x)", so renaming one changes the expected texts below. `id` is given a getter alone,
        // which is what makes it read-only.
        types.Component<Probe>("Probe")
            .Method("Move", &Probe::Move, "x", "y")
            .Method("Count", &Probe::Count, "n")
            .Method("Flip", &Probe::Flip, "on")
            .Method("Turn", &Probe::Turn, "to")
            .Method("Greet", &Probe::Greet, "name")
            .Method("Echo", &Probe::Echo, "text")
            .Method("Pick", &Probe::Pick, "other")
            .Method("Maybe", &Probe::Maybe, "other")
            .Function("Twice", &Probe::Twice, "n")
            .Property("speed", &Probe::speed)
            .Property("level", &Probe::level)
            .Property("on", &Probe::on)
            .Property("mood", &Probe::mood)
            .Property("label", &Probe::label)
            .Property("partner", &Probe::partner)
            .Property("id", [](const Probe& probe) { return probe.Id(); });
        // The variables are globals because later scripts are separate chunks and could not see
        // locals. `gone` still refers to its component after the scene object is destroyed, which
        // yields the "has been destroyed" cases.
        RunLua(R"(
            probe = SceneObject.New("probe"):AddComponent(Probe)
            stranger = SceneObject.New("stranger"):AddComponent(Stranger)
            gone = SceneObject.New("gone"):AddComponent(Probe)
            SceneObject.Destroy(gone.sceneObject))");
    }
};

TEST_F(DirectMember, PassesEachKindOfValueBothWays) {
    // Each text is the body of a Lua function and must return true. The doubled backslash leaves
    // `\0` for Lua to turn into a zero byte. Comparing `probe.mood` with 2 shows that an
    // enumeration reaches Lua as its plain number.
    const char* checks[] = {
        "return probe:Move(1.5, 2) == 3.5",
        "return probe:Count(3.9) == 3 and probe:Count(255) == 255",
        "return probe:Flip(false) == true",
        "return probe:Turn(Mood.ANGRY) == Mood.ANGRY",
        "return probe:Greet('a\\0b') == 'hi a\\0b' and probe:Echo('xy') == 'xy'",
        "return rawequal(probe:Pick(probe), probe) and probe:Maybe(nil) == nil and probe:Maybe(probe) == probe",
        "return Probe.Twice(21) == 42",
        "probe.speed = 2.5  probe.level = 7.5  return probe.speed == 2.5 and probe.level == 7",
        "probe.on = true  probe.mood = Mood.ANGRY  return probe.on and probe.mood == 2",
        "probe.label = 'z\\0'  return probe.label == 'z\\0'",
        "probe.partner = probe  local kept = probe.partner == probe  probe.partner = nil  "
        "return kept and probe.partner == nil",
        "return probe.id > 0",
    };
    // Looped, so that the compiler takes each over.
    WithCompilerOnAndOff([&](const char* mode) {
        // Checks that touch a stored property assign it before reading it, so they don't depend on
        // what the previous check or the previous mode left in `probe`.
        for (const char* check : checks) {
            // `all and check()` stops calling the check after its first false result and keeps
            // that result, so a failure in any one of the 200 rounds is still reported at the end.
            const auto loop = fmt::format(
                "local function check() {} end  local all = true  for _ = 1, 200 do all = all and check() end  "
                "return all",
                check);
            EXPECT_TRUE(RunLua<bool>(loop)) << check << " with the compiler " << mode;
        }
    });
}

TEST_F(DirectMember, RefusesJunkWithTheMessagesOfEveryMember) {
    // The expected text may be a part of the message: most cases leave out the position "test:1:".
    // The NaN case ends after "got " because the way NaN is printed differs between platforms.
    // Counts in the messages leave out the instance, so `probe:Move(1, 2, 3)` has 3 arguments and
    // not 4.
    const std::pair<const char*, const char*> cases[] = {
        {"probe:Move()", "test:1: Probe.Move: argument 1 (x) must be a number, got nil"},
        {"probe:Move('1', 2)", "Probe.Move: argument 1 (x) must be a number, got string"},
        {"probe:Move(1, 0 / 0)", "Probe.Move: argument 2 (y) must be a number, got "},
        {"probe:Move(1)", "Probe.Move: argument 2 (y) must be a number, got nil"},
        {"probe:Move(1, 2, 3)", "Probe.Move: takes 2 arguments, got 3"},
        {"probe.Move(1, 2)", "Probe.Move: must be called with a colon, on an instance; got number"},
        {"probe.Move(stranger, 1, 2)", "Probe.Move: must be called with a colon, on an instance; got Stranger"},
        {"probe.Move(Probe, 1, 2)", "Probe.Move: must be called with a colon, on an instance; got table"},
        {"gone:Move(1, 2)", "Probe.Move: the Probe has been destroyed"},
        {"probe:Count(256)", "Probe.Count: argument 1 (n) is out of range: 256"},
        {"probe:Count(-1)", "Probe.Count: argument 1 (n) is out of range: -1"},
        {"probe:Count(true)", "Probe.Count: argument 1 (n) must be a number, got boolean"},
        {"probe:Flip(1)", "Probe.Flip: argument 1 (on) must be a boolean, got number"},
        {"probe:Flip()", "Probe.Flip: argument 1 (on) must be a boolean, got nil"},
        {"probe:Turn(3)", "Probe.Turn: argument 1 (to) must be a Mood, got 3"},
        {"probe:Turn('CALM')", "Probe.Turn: argument 1 (to) must be a Mood, got string"},
        {"probe:Greet(nil)", "Probe.Greet: argument 1 (name) must be a string, got nil"},
        {"probe:Echo({})", "Probe.Echo: argument 1 (text) must be a string, got table"},
        {"probe:Pick(stranger)", "Probe.Pick: argument 1 (other) must be a Probe, got Stranger"},
        {"probe:Pick(gone)", "Probe.Pick: argument 1 (other) must be a Probe, got a destroyed Probe"},
        {"probe:Pick(nil)", "Probe.Pick: argument 1 (other) must be a Probe, got nil"},
        {"probe:Pick(Probe)", "Probe.Pick: argument 1 (other) must be a Probe, got table"},
        {"probe:Pick(io.stdout)", "Probe.Pick: argument 1 (other) must be a Probe, got userdata"},
        {"probe:Maybe(stranger)", "Probe.Maybe: argument 1 (other) must be a Probe, got Stranger"},
        {"Probe.Twice()", "Probe.Twice: argument 1 (n) must be a number, got nil"},
        {"Probe.Twice(1, 2)", "Probe.Twice: takes 1 arguments, got 2"},
        {"probe.speed = 'fast'", "test:1: Probe.speed: must be a number, got string"},
        {"probe.speed = nil", "Probe.speed: must be a number, got nil"},
        {"probe.level = 300", "Probe.level: is out of range: 300"},
        {"probe.on = 1", "Probe.on: must be a boolean, got number"},
        {"probe.mood = 9", "Probe.mood: must be a Mood, got 9"},
        {"probe.label = {}", "Probe.label: must be a string, got table"},
        {"probe.partner = stranger", "Probe.partner: must be a Probe, got Stranger"},
        {"probe.partner = gone", "Probe.partner: must be a Probe, got a destroyed Probe"},
        {"probe.id = 1", "Probe.id: is read-only"},
        {"gone.speed = 1", "Probe.speed: the Probe has been destroyed"},
        {"return gone.speed", "Probe.speed: the Probe has been destroyed"},
        {"return Probe.speed", "Probe.speed: must be called with a colon, on an instance; got table"},
        // The debug library reaches the functions behind a metatable, and with them any value.
        {"return debug.getmetatable(probe).__index(stranger, 'speed')",
         "Probe.speed: must be called with a colon, on an instance; got Stranger"},
        {"debug.getmetatable(probe).__newindex(io.stdout, 'speed', 1)",
         "Probe.speed: must be called with a colon, on an instance; got userdata"},
    };
    WithCompilerOnAndOff([&](const char* mode) {
        // None of these scripts may change `probe`, as the cases share it and run once per mode.
        for (const auto& [source, message] : cases)
            EXPECT_FAILS(RunLua(source), message) << source << " with the compiler " << mode;
    });
    // The refused assignments to `speed` must fail before anything is stored, so it still has its
    // initial 0. The 2.5 from the other test can't appear here, because each test gets its own
    // fixture.
    EXPECT_EQ(RunLua<double>("return probe.speed"), 0);
}

}  // namespace
}  // namespace tamrel

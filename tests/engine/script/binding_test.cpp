/*
 * Checks the bridge between C++ types and Lua: how values, lists, events and callbacks cross it,
 * who keeps an object alive, and how misuse is reported. The fixture registers a small component
 * and a shared class and leaves one instance in both the Lua global and the C++ member named grid.
 * Tests change that instance from one side and look at it from the other. Error tests run their
 * source through pcall and compare the message to the last character.
 */
#include "engine/object/type_builder.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

// The values leave out 0, so that assigning 0 from a script can serve as a wrong value.
enum class Side { Left = -1, Right = 1 };

// Held by shared_ptr, so C++ and scripts own it together. The uint16_t ends at 65535, which makes
// 70000 too large for the constructor.
struct Cell : Shared {
    explicit Cell(uint16_t x) : x(x) {}
    uint16_t x;
};

struct Grid : Component {
    // Fills route with one cell for each number from `from` to `to`, both included, or with a
    // single cell if `to` is absent. Scripts get route as a second result and need not pass it; a
    // nil in its place is accepted too, as in GetPath(2, nil, 4).
    bool GetPath(int from, std::vector<std::shared_ptr<Cell>>& route, std::optional<int> to) const {
        for (int x = from; x <= to.value_or(from); ++x) route.push_back(std::make_shared<Cell>(x));
        return !route.empty();
    }

    static inline int made = 0;
    Side side = Side::Left;
    std::vector<int> marks;
    std::shared_ptr<Cell> home;
    Callback<int(Cell&, std::string)> cost;
    // Scripts may add and remove listeners, but assigning to it is refused as read-only.
    Event<int> changed;
};

class Binding : public TestEngine {
protected:
    Binding() {
        types.Enum<Side>("Side", {{"LEFT", Side::Left}, {"RIGHT", Side::Right}});
        types.Class<Cell>("Cell").Constructor<uint16_t>("x").Property("x", &Cell::x);
        // Kind is registered once per parameter type, and its result tells which overload a call
        // chose. CloseMachine resets the Lua machine while the script that called it is still
        // running.
        types.Component<Grid>("Grid")
            .StaticProperty("made", &Grid::made)
            .Property("side", &Grid::side)
            .Property("marks", &Grid::marks)
            .Property("home", &Grid::home)
            .Property("cost", &Grid::cost)
            .Property("changed", &Grid::changed)
            .Method("GetPath", &Grid::GetPath, "from", "route", "to")
            .Function("CloseMachine", [this] { lua.reset(); })
            .Function(
                "Run", [](const Action& action) { action(); }, "action")
            .Function("Refuse", [] { throw Error("Grid.Refuse: not today"); })
            .Function(
                "Kind", [](const std::string&) { return "text"; }, "text")
            .Function(
                "Kind", [](int) { return "int"; }, "number")
            .Function(
                "Kind", [](float) { return "float"; }, "number")
            .Function(
                "Kind", [](Vector2) { return "flat"; }, "vector")
            .Function(
                "Kind", [](Vector3) { return "deep"; }, "vector")
            .Function(
                "Kind", [](Cell&, bool) { return "cell"; }, "cell", "flag");
        grid = RunLua<Ref<Grid>>("grid = SceneObject.New('map'):AddComponent(Grid) return grid");
    }

    /// The whole message of the error that `source` raises, as the script's own `pcall` sees it.
    std::string FailureOf(std::string_view source) {
        // Handed over as a global, so that quotes and line breaks in the source need no escaping.
        SetGlobal("source", std::string(source));
        // The chunk name "=test" makes messages begin with "test:" and the line. The message that
        // pcall gives has no traceback, unlike the error from RunLua.
        return RunLua<std::string>(
            "local ok, message = pcall(assert(loadstring(source, '=test'))) return ok and 'no error' or message");
    }

    Ref<Grid> grid;
};

TEST_F(Binding, FollowsItsConventions) {
    // Bound lists count from 0: GetPath(2, 4) makes cells 2, 3 and 4, so route[2].x is 4. An
    // object crosses as the same Lua value each time, which is why it works with rawequal and as a
    // table key. Overloads are chosen strictly: '1' stays a string, and 1.5 goes to the float
    // version.
    for (const char* check : {
             "Grid.made = 3  return Grid.made == 3",
             "grid.side = Side.RIGHT  return grid.side == 1",
             "return grid:GetComponent('Grid') == grid and ({[grid] = true})[grid.transform:GetComponent(Grid)]",
             "local cell = Cell.New(4)  grid.home = cell  return rawequal(grid.home, cell)",
             "grid.home = nil  return grid.home == nil",
             "local found, route = grid:GetPath(2, 4)  return found and route.Count == 3 and route[2].x == 4",
             "local _, route = grid:GetPath(2, nil, 4)  return #route == 3",
             "local _, route = grid:GetPath(2)  return route.Count == 1",
             "return Grid.Kind('1') .. Grid.Kind(1) .. Grid.Kind(1.5) .. Grid.Kind(Cell.New(1), true) == "
             "'textintfloatcell'",
             "return Grid.Kind({x = 1, y = 2}) .. Grid.Kind(Vector3.New(1, 2, 3)) == 'flatdeep'",
             "grid.sceneObject.name = 'a\\0b'  return grid.name == 'a\\0b'",
             "grid.cost = print  return grid.cost == print",
             "return IsNull(nil) and not IsNull(grid) and not IsNull({}) and not IsNull(io.stdout)",
         })
        EXPECT_TRUE(RunLua<bool>(check)) << check;
}

TEST_F(Binding, NamesTheClassTheMemberAndWhatWasExpected) {
    // The cases share one machine, so they run in order on the same grid. The refused list {1,
    // 'x'} must leave marks empty, as the next case expects "a list of 0".
    const std::pair<const char*, const char*> cases[] = {
        {"grid:GetPath()", "test:1: Grid.GetPath: argument 1 (from) must be a number, got nil"},
        {"grid:GetPath(0 / 0)", "test:1: Grid.GetPath: argument 1 (from) must be a number, got nan"},
        {"grid:GetPath(1, 2, 3, 4)", "test:1: Grid.GetPath: takes 2 arguments, got 4"},
        {"grid.GetPath(1)", "test:1: Grid.GetPath: must be called with a colon, on an instance; got number"},
        {"grid.GetPath(grid.transform, 1)",
         "test:1: Grid.GetPath: must be called with a colon, on an instance; got Transform"},
        {"grid.GetPath(io.stdout, 1)",
         "test:1: Grid.GetPath: must be called with a colon, on an instance; got userdata"},
        {"Cell.New(70000)", "test:1: Cell.New: argument 1 (x) is out of range: 70000"},
        {"Grid.Kind(true)",
         "test:1: Grid.Kind: takes (a string) or (a number) or (a number) or (a Vector2) or (a Vector3) or (a Cell, a "
         "boolean), got (boolean)"},
        {"return grid.nothing", "test:1: Grid has no member \"nothing\""},
        {"Grid.nothing = 1", "test:1: Grid has no member \"nothing\""},
        {"return Side.UP", "test:1: Side has no member \"UP\""},
        {"return Grid.side", "test:1: Grid.side: must be called with a colon, on an instance; got table"},
        {"grid.side = 0", "test:1: Grid.side: must be a Side, got 0"},
        {"grid.home = grid", "test:1: Grid.home: must be a Cell, got Grid"},
        {"grid.transform = nil", "test:1: Component.transform: is read-only"},
        {"grid.GetPath = nil", "test:1: Grid.GetPath: is read-only"},
        {"grid.changed = nil", "test:1: Grid.changed: is read-only"},
        {"grid.marks = {1, 'x'}", "test:1: Grid.marks: must be a list, each element a number, got table"},
        {"return grid.marks[0]", "test:1: Grid.marks: there is no index 0 in a list of 0"},
        {"grid.marks.Add(grid.changed, 1)",
         "test:1: a method of a list or an event is called with a colon, on one; got userdata"},
        {"grid:GetComponent('Gird')",
         "test:1: Component.GetComponent: argument 1 (type) must name a class, got \"Gird\""},
        {"Grid.Run()", "test:1: Grid.Run: a callback that is not set was called"},
        {"Grid.Refuse()", "test:1: Grid.Refuse: not today"},
    };
    for (const auto& [source, message] : cases) EXPECT_EQ(FailureOf(source), message) << source;
    // This recursion passes through C++ on each round, and only the limit on nested calls ends it
    // before the stack does.
    EXPECT_FAILS(RunLua("local function again() Grid.Run(again) end again()"),
                 "Grid.Run: scripts and the engine have called each other 180 deep");
}

TEST_F(Binding, SaysHowToWriteAVector) {
    // The whole message, before the traceback that follows it.
    EXPECT_THAT([&] { RunLua("grid.transform.localPosition = 'up'"); },
                testing::ThrowsMessage<std::exception>(testing::StartsWith(
                    "test:1: Transform.localPosition: must be a Vector3 (Vector3.New(x, y, z) or {x = ..., y = ...}), "
                    "got string\nstack traceback:")));
}

TEST_F(Binding, ShowsListsAndEventsLive) {
    // The list goes from 1 2 3 to 1 2 3 4, then 9 1 2 3 4. Remove(2) takes out the value 2,
    // RemoveAt(1) the element at index 1, leaving 9 3 4, and the last assignment turns the 3 into
    // 7.
    RunLua(R"(
        grid.marks = {1, 2, 3}
        marks, total = grid.marks, 0
        marks:Add(4)  marks:Insert(0, 9)  marks:Remove(2)  marks:RemoveAt(1)  marks[1] = 7
        function add(amount) total = total + amount end
        grid.changed:AddListener(add))");
    EXPECT_THAT(grid->marks, ElementsAre(9, 7, 4));

    // The script's `marks` is a view of the field and not a copy, so it must now show the new
    // contents.
    grid->marks = {5};
    grid->changed.Raise(2);
    RunLua("assert(marks.Count == 1 and marks:Contains(5))  grid.changed:RemoveListener(add)");
    grid->changed.Raise(2);
    // Only the first Raise was heard; the second came after the listener was removed.
    EXPECT_EQ(RunLua<int>("return total"), 2);
}

TEST_F(Binding, TurnsAnyUseOfADestroyedObjectIntoAnError) {
    RunLua("marks, place = grid.marks, grid.transform  SceneObject.Destroy(grid.sceneObject)");
    Step();
    // The new component may reuse what the destroyed one occupied, and still must not be equal to
    // it.
    RunLua(R"(
        other = SceneObject.New("takes the slots"):AddComponent(Grid)
        assert(IsNull(grid) and grid ~= other and tostring(grid) == 'Grid (destroyed)'))");
    // Covers the dead object as receiver, as the owner of a list and as an argument.
    for (const char* use : {"return grid.side", "grid.side = 1", "grid:GetPath(1)", "marks:Add(1)",
                            "other.marks = marks", "other.transform:SetParent(place)"})
        EXPECT_FAILS(RunLua(use), "destroyed") << use;
}

TEST_F(Binding, HandsScriptsTheEnginesOwnCallbackAsAFunctionThatTheyCanChainAndPutBack) {
    grid->cost = [](Cell& cell, const std::string& road) { return cell.x * 10 + static_cast<int>(road.size()); };
    const auto engines = grid->cost;
    const auto cell = std::make_shared<Cell>(2);
    // 2 * 10 plus the two letters of 'ab' gives 22.
    EXPECT_EQ(RunLua<int>("engines = grid.cost  return engines(Cell.New(2), 'ab')"), 22);
    EXPECT_EQ(FailureOf("engines(1)"), "test:1: Grid.cost: argument 1 must be a Cell, got number");
    EXPECT_EQ(FailureOf("engines(Cell.New(1), 'a', 3)"), "test:1: Grid.cost: takes 2 arguments, got 3");

    RunLua("grid.cost = function(cell, road) return engines(cell, road) + 1 end");
    // The script's function calls the engine's and adds one to its 22.
    EXPECT_EQ(grid->cost(*cell, "ab"), 23);
    RunLua("grid.cost = engines");
    // Putting the function back restores the original callback itself, not a wrapper around a
    // wrapper.
    EXPECT_TRUE(grid->cost == engines);
    EXPECT_EQ(grid->cost(*cell, "ab"), 22);

    // What the function holds cannot be let go of twice, nor used once it has been.
    EXPECT_EQ(FailureOf(R"(local _, holder = debug.getupvalue(engines, 1)
        debug.getmetatable(holder).__gc(holder)  debug.getmetatable(holder).__gc(holder)
        engines(Cell.New(1), 'a'))"),
              "test:3: the engine's callback has been let go");
}

TEST_F(Binding, LetsGoOfSharedObjectsThatScriptsDrop) {
    // A weak_ptr does not count as an owner, and the shared_ptr that RunLua returns is gone after
    // this statement, so only the script's `held` keeps the cell alive.
    const std::weak_ptr<Cell> cell = RunLua<std::shared_ptr<Cell>>("held = Cell.New(1) return held");
    RunLua("collectgarbage()");
    EXPECT_FALSE(cell.expired());
    RunLua("held = nil collectgarbage()");
    EXPECT_TRUE(cell.expired());
}

TEST_F(Binding, DropsCallbacksOnceTheirMachineHasClosedEvenFromInside) {
    RunLua("grid.cost = function(cell, road) return cell.x + #road end");
    const auto cell = std::make_shared<Cell>(10);
    EXPECT_EQ(grid->cost(*cell, "abc"), 13);

    // A handle into the machine, kept to see that it turns empty once the machine has closed.
    const LuaTable globals = Lua().Globals();
    // The second statement runs after the close was asked for, and still has to work: the machine
    // must last until the running script returns.
    RunLua("Grid.CloseMachine()  grid.marks:Add(1)");
    EXPECT_THAT(grid->marks, ElementsAre(1));
    EXPECT_FALSE(globals);
    // With its machine gone, the callback gives a default int and does not call into Lua.
    EXPECT_EQ(grid->cost(*cell, "abc"), 0);
}

}  // namespace
}  // namespace tamrel

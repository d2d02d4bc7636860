#include <chrono>
#include <filesystem>
#include <set>

#include "app/sample_game.h"
#include "engine/object/registry.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {
namespace {

using namespace testing;

// Members that end or restart what they run in. Each is tested on its own elsewhere; here they would take the sweep
// down with them.
const std::set<std::string> kSkipped = {
    "Engine.Quit",               // ends the program after the frame
    "MobileUtility.Quit",        // the same, through the host
    "MobileUtility.RestartApp",  // the host restarts the app, which quits it here
    "BigWorld.RestartGame",      // unloads the scene that the sweep works in
    "BigWorld.RestartSelectRole",
    "Scenes.Load",  // with the number 1, replaces the scene "Main" and so the scripts
    "Scenes.LoadLater",
};

/// How the sweep makes a value that fits a parameter, and tells which wrong ones it must refuse.
std::string KindOf(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Bool: return "bool";
        case ValueKind::Integer:
        case ValueKind::Enum: return "integer";
        case ValueKind::Float:
        case ValueKind::Double: return "number";
        case ValueKind::Text:
        case ValueKind::TextView: return "text";
        case ValueKind::Floats: return "floats";
        case ValueKind::Instance: return "instance " + type.Registered().name;
        case ValueKind::Record:
        case ValueKind::List:
        case ValueKind::ScriptTable: return "table";
        case ValueKind::Callback:
        case ValueKind::ScriptFunction: return "function";
        case ValueKind::Type: return "type";
        case ValueKind::ScriptValue: return "value";
        default: return "nil";
    }
}

/// With those of the bases, which a method's overloads include.
size_t Overloads(const TypeInfo& type, const std::string& name) {
    size_t count = 0;
    for (const TypeInfo* level = &type; level; level = level->base)
        count += std::ranges::count(level->functions, name, [](const auto& function) { return function->name; });
    return count;
}

/// Lua source for a table of every member that scripts see, class by class, in the order of registration.
std::string Members(const Registry& types) {
    std::string plan = "return {\n";
    for (const auto& type : types.All()) {
        if (!type->visibleToScripts || type->kind == TypeInfo::Kind::Record || type->kind == TypeInfo::Kind::Enum)
            continue;
        std::string derived;
        for (const auto& other : types.All())
            if (other.get() != type.get() && other->visibleToScripts && other->IsA(*type))
                derived += fmt::format("\"{}\", ", other->name);
        plan += fmt::format("{{ class = \"{}\", derived = {{ {}}}, functions = {{\n", type->name, derived);
        for (const auto& function : type->functions) {
            if (!function->visibleToScripts || kSkipped.contains(type->name + "." + function->name)) continue;
            std::string parameters;
            for (const Parameter& parameter : function->parameters)
                if (!parameter.isOut)
                    parameters += fmt::format("{{ name = \"{}\", kind = \"{}\", nullable = {} }}, ", parameter.name,
                                              KindOf(*parameter.type), parameter.type->nullable);
            plan += fmt::format("  {{ name = \"{}\", static = {}, overloaded = {}, parameters = {{ {}}} }},\n",
                                function->name, function->isStatic, Overloads(*type, function->name) > 1, parameters);
        }
        plan += "}, properties = {\n";
        for (const auto& property : type->properties)
            if (property->scripts != Scripts::Hidden)
                plan +=
                    fmt::format("  {{ name = \"{}\", static = {}, writable = {}, kind = \"{}\" }},\n", property->name,
                                property->isStatic, property->scripts == Scripts::ReadWrite, KindOf(*property->type));
        plan += "} },\n";
    }
    return plan + "}\n";
}

// Makes one instance of each class that has members, and one more that is destroyed, in the global table `Sweep`, with
// the way to make a value that fits a parameter. Destruction takes effect at the end of the frame.
constexpr const char* kSetUp = R"lua(
local members = ...
Sweep = { instances = {}, gone = {}, destroyed = SceneObject.New("destroyed") }
SceneObject.Destroy(Sweep.destroyed)

function Sweep.Fitting(kind)
    if kind == "bool" then return true end
    if kind == "integer" or kind == "number" or kind == "value" then return 1 end
    if kind == "text" then return "127.0.0.1" end
    if kind == "floats" then
        return { x = 1, y = 1, z = 1, w = 1, r = 1, g = 1, b = 1, a = 1, width = 1, height = 1 }
    end
    if kind == "table" then return {} end
    if kind == "function" then return function() end end
    if kind == "type" then return Transform end
    local class = kind:match("^instance (.+)")
    return class and Sweep.instances[class] or nil
end

--- One of each class that can be had: a component on an object of its own, a new one, or else the singleton, which
--- is also told apart by the second result.
local function Make(class)
    local table = _G[class.class]
    if class.class == "SceneObject" then return SceneObject.New("sweep") end
    local holder = SceneObject.New("sweep " .. class.class)
    local ok, made = pcall(holder.AddComponent, holder, table)
    if ok and made then return made end
    for _, function_ in ipairs(class.functions) do
        if function_.name == "New" then
            local arguments = {}
            for index, parameter in ipairs(function_.parameters) do arguments[index] = Sweep.Fitting(parameter.kind) end
            ok, made = pcall(table.New, unpack(arguments, 1, #function_.parameters))
            if ok and type(made) == "userdata" then return made end
        end
    end
    for _, name in ipairs({ "Instance", "instance", "_ins" }) do
        ok, made = pcall(function() return table[name] end)
        if ok and type(made) == "userdata" then return made, true end
    end
end

local function Destroy(instance)
    local ok, object = pcall(function() return instance.sceneObject end)
    SceneObject.Destroy(ok and object or instance)
end

for _, class in ipairs(members) do
    if _G[class.class] and (#class.functions > 0 or #class.properties > 0) then
        local ok, made = pcall(Make, class)
        Sweep.instances[class.class] = ok and made or nil
        local single
        ok, made, single = pcall(Make, class)
        if ok and made and not single then
            Sweep.gone[class.class] = made
            pcall(Destroy, made)
        end
    end
end
-- An abstract class is served by what derives from it.
for _, class in ipairs(members) do
    for _, derived in ipairs(class.derived) do
        Sweep.instances[class.class] = Sweep.instances[class.class] or Sweep.instances[derived]
    end
end
)lua";

// Calls each member with values that fit, then with each wrong or extreme value in each place, and instance members
// also on a destroyed instance and on something that is no instance. Gives the number of calls and every message that
// has not the shape of the project's errors, in `Sweep.result`. Text that fits is a numeric loopback address, so that a
// member which takes a host or an address stays on this machine.
constexpr const char* kSweep = R"lua(
local members = ...
local destroyed = Sweep.destroyed
local instances, gone, Fitting = Sweep.instances, Sweep.gone, Sweep.Fitting
local wrong = {
    { "nil", nil }, { "false", false }, { "zero", 0 }, { "-1", -1 }, { "NaN", 0 / 0 }, { "infinity", math.huge },
    { "-infinity", -math.huge }, { "1e300", 1e300 }, { "2^31-1", 2 ^ 31 - 1 }, { "2^53", 2 ^ 53 },
    { "-2^31-1", -2 ^ 31 - 1 }, { "empty text", "" }, { "long text", string.rep("长", 16384) }, { "text", "127.0.0.1" },
    { "destroyed object", destroyed }, { "table", {} }, { "function", function() end },
}
-- What each kind of parameter must refuse. Text takes numbers, as Lua does.
local refuses = {
    bool = { "zero", "-1", "NaN", "1e300", "text", "table", "function" },
    integer = { "false", "NaN", "text", "table", "function", "destroyed object" },
    number = { "false", "NaN", "text", "table", "function", "destroyed object" },
    text = { "false", "table", "function", "destroyed object" },
}
local found = {}

local failures, calls = {}, 0
local function Fail(what, message)
    failures[#failures + 1] = what .. ": " .. tostring(message)
end

--- Calls and checks the message: it names the member first. Tells whether the call went through, and the message.
local function Try(what, prefix, call, ...)
    calls = calls + 1
    local ok, message = pcall(call, ...)
    -- An error that a metamethod raises carries the place of the Lua code that touched the member.
    if type(message) == "string" then message = message:gsub("^[^:]+:%d+: ", "") end
    if not ok and (type(message) ~= "string" or message:sub(1, #prefix) ~= prefix) then Fail(what, message) end
    return ok, message
end

local function ArgumentsOf(function_, self)
    local arguments, count = {}, 0
    if not function_.static then arguments[1], count = self, 1 end
    for index, parameter in ipairs(function_.parameters) do
        arguments[count + index] = Fitting(parameter.kind)
    end
    return arguments, count + #function_.parameters
end

local function SweepFunction(class, function_)
    local name = class.class .. "." .. function_.name
    local prefix = name .. ": "
    local self = instances[class.class]
    if not function_.static and not self then
        found.unreachable = (found.unreachable or 0) + 1
    end
    local call = _G[class.class][function_.name]
    local arguments, count = ArgumentsOf(function_, self)
    local fitting, message = Try(name, prefix, call, unpack(arguments, 1, count))
    -- The values that fit may not be enough for the member; then its argument checks cannot be told apart here.
    local strict = (fitting or not message:find(": argument ")) and (self or function_.static)
        and not function_.overloaded
    local first = function_.static and 0 or 1
    for index, parameter in ipairs(function_.parameters) do
        local refused = {}
        for _, kind in ipairs(refuses[parameter.kind] or {}) do refused[kind] = true end
        for _, value in ipairs(wrong) do
            local given = { unpack(arguments, 1, count) }
            given[first + index] = value[2]
            local ok, why = Try(name .. " with " .. value[1] .. " as argument " .. index, prefix, call,
                unpack(given, 1, count))
            local must = refused[value[1]] or (value[1] == "nil" and not parameter.nullable and refuses[parameter.kind])
            -- A member may destroy its own instance, such as with SceneObject.Destroy, and then refuses it first.
            if strict and must and not (self and IsNull(self)) then
                found.refusals = (found.refusals or 0) + 1
                local shape = "^" .. prefix:gsub("%p", "%%%0") .. "argument " .. index .. " %(" .. parameter.name
                    .. "%) "
                if ok then
                    Fail(name .. " took " .. value[1] .. " as argument " .. index, "")
                elseif not (why:find(shape .. "must be .+, got ") or why:find(shape .. "is out of range: ")
                        or why:find("^" .. prefix:gsub("%p", "%%%0") .. "takes .*, got ")) then
                    Fail(name .. " with " .. value[1] .. " as argument " .. index, why)
                end
            end
        end
    end
    -- One argument too many.
    Try(name .. " with one more argument", prefix, call, unpack(arguments, 1, count + 1))
    if not function_.static then
        local dead = gone[class.class]
        if not (dead and IsNull(dead)) then dead = destroyed end
        for _, self in ipairs({ dead, {}, 1 }) do
            local ok = Try(name .. " on " .. tostring(self), prefix, call, self, unpack(arguments, 2, count))
            if ok then Fail(name .. " ran on " .. tostring(self), "") end
        end
    end
end

local function SweepProperty(class, property)
    local name = class.class .. "." .. property.name
    local prefix = name .. ": "
    local owner = property.static and _G[class.class] or instances[class.class]
    if not owner then return end
    Try("reading " .. name, prefix, function() return owner[property.name] end)
    local values = { { "fitting", Fitting(property.kind) }, unpack(wrong) }
    for _, value in ipairs(values) do
        local ok = Try("writing " .. value[1] .. " to " .. name, prefix, function() owner[property.name] = value[2] end)
        if ok and not property.writable then Fail(name .. " is read-only, but took " .. value[1], "") end
    end
    local dead = gone[class.class]
    if not property.static and dead and IsNull(dead) then
        local ok = Try("reading " .. name .. " of a destroyed one", prefix, function() return dead[property.name] end)
        if ok then Fail(name .. " was read on a destroyed one", "") end
    end
end

for _, class in ipairs(members) do
    if _G[class.class] then
        for _, function_ in ipairs(class.functions) do SweepFunction(class, function_) end
        for _, property in ipairs(class.properties) do SweepProperty(class, property) end
    end
end
local made = 0
for _ in pairs(instances) do made = made + 1 end
Sweep.result = {
    calls = calls, instances = made, refusals = found.refusals or 0, unreachable = found.unreachable or 0,
    failures = failures,
}
)lua";

using ScriptSurface = SampleGame;

TEST_F(ScriptSurface, EveryMemberRefusesWrongExtremeAndDestroyedArgumentsWithAnErrorThatNamesIt) {
    // In the sample's world, with a map, figures walking on it and a connection to the game server.
    AwaitTitle();
    PlayUntil("walked");
    // Members that take a file name find it in this folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::create_directories(folder / "cwd");
    std::filesystem::current_path(folder / "cwd");

    const LuaMachine& lua = MyLuaClient::Machine();
    const LuaTable members = lua.Load(Members(types), "members").Call<LuaTable>();
    const auto start = std::chrono::steady_clock::now();
    lua.Load(kSetUp, "set-up").Call(members);
    Step();
    lua.Load(kSweep, "sweep").Call(members);
    const LuaTable swept = lua.FindTable("Sweep.result");
    const auto took = std::chrono::steady_clock::now() - start;
    fmt::print(
        "{} calls with {} instances in {} ms, {} of them with a value that must be refused; {} methods had no "
        "instance\n",
        swept.Get<int>("calls"), swept.Get<int>("instances"),
        std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), swept.Get<int>("refusals"),
        swept.Get<int>("unreachable"));
    const auto failures = swept.Get<std::vector<std::string>>("failures");
    EXPECT_THAT(failures, IsEmpty());

    // What the calls left behind is drawn, ticked and destroyed as any other state would be.
    Step(3);
    std::filesystem::current_path(before);
    // An update that the sweep started asks its made-up address again and again, as it should.
    lua.Load("for _, each in pairs(Sweep.instances) do pcall(function() SceneObject.Destroy(each.sceneObject) end) end",
             "end")
        .Call();
    PacketDownLoadMgr::Reset();
    Step();
    // Many of the calls fail in ways that are logged rather than raised, as they should.
    ResetLogRecord();
}

}  // namespace
}  // namespace tamrel

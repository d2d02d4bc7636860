#include "engine/script/compiled_members.h"

#include <cmath>

#include "engine/script/lua_core.h"
#include "engine/script/lua_edge.h"
#include "engine/script/scalar_stack.h"

namespace tamrel {
namespace {

/// What a shim that answers NaN leaves in its status.
enum Status { kDone = 0, kRefused = 1, kFailed = 2 };

/// The failure of the last shim whose status is `kFailed`, already named after its member.
thread_local std::string failure;

int RaiseFailure(lua_State*) {
    throw Error("{}", failure);
}

/// The Lua side found the box among the boxes. Its tag is checked all the same, as the debug library reaches that
/// table.
Reflected* LiveOwner(void* box, const TypeInfo& owner) {
    const auto& instanceBox = *static_cast<const InstanceBox*>(box);
    return instanceBox.tag == &InstanceBox::kTag ? instanceBox.LiveAs(owner) : nullptr;
}

bool IsNumber(const ValueType* type) {
    const ValueKind kind = type->kind;
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Integer ||
           kind == ValueKind::Enum;
}

bool IsNumberOrBoolean(const ValueType* type) {
    return IsNumber(type) || type->kind == ValueKind::Bool;
}

/// Takes what `scalars::Read` takes of a number.
bool FromNumber(double number, const ValueType& type, Scalar& value) {
    if (std::isnan(number)) return false;
    if (type.kind == ValueKind::Integer || type.kind == ValueKind::Enum)
        return scalars::FitInteger(number, type, value.integer);
    value.number = number;
    return true;
}

double ToNumber(const ValueType& type, const Scalar& value) {
    switch (type.kind) {
        case ValueKind::Bool: return value.boolean ? 1 : 0;
        case ValueKind::Integer:
        case ValueKind::Enum: return static_cast<double>(value.integer);
        default: return value.number;
    }
}

/// Runs a member from compiled code and gives its result, or NaN with the status. An exception must not cross into
/// that code, so it is kept for `raise`.
template <class Body>
double Run(const TypeInfo& owner, std::string_view member, int* status, Body body) noexcept {
    try {
        const CompiledCall call;
        const double result = body();
        *status = kDone;
        return result;
    } catch (const std::exception& error) {
        failure = NamedAfter(owner, member, error.what());
        *status = kFailed;
        return NAN;
    }
}

double Refuse(int* status) {
    *status = kRefused;
    return NAN;
}

template <size_t>
using Number = double;

template <class Indices>
struct MethodShim;

template <size_t... I>
struct MethodShim<std::index_sequence<I...>> {
    static double Call(const BoundFunction* function, void* box, Number<I>... numbers, int* status) noexcept {
        const DirectForm& direct = function->direct;
        Reflected* owner = LiveOwner(box, *direct.owner);
        Scalar arguments[sizeof...(I) + 1];
        if (!owner || !(FromNumber(numbers, *direct.parameters[I], arguments[I]) && ...)) return Refuse(status);
        return Run(*direct.owner, function->overloads.front()->name, status, [&] {
            ScalarResult result;
            direct.call(*direct.invoker, owner, arguments, result);
            return direct.result ? ToNumber(*direct.result, result.value) : 0;
        });
    }
};

/// NaN when the usual getter is to be asked instead: a field is read without side effects, so it may be read twice.
double ReadProperty(const BoundProperty* property, void* box) noexcept {
    Reflected* owner = LiveOwner(box, *property->info->owner);
    if (!owner) return NAN;
    ScalarResult value;
    property->readDirect(*property->accessor, owner, value);
    return ToNumber(*property->type, value.value);
}

/// Whether the field took the number; a field is written without running any code.
bool WriteProperty(const BoundProperty* property, void* box, double number) noexcept {
    Reflected* owner = LiveOwner(box, *property->info->owner);
    Scalar value;
    if (!owner || !FromNumber(number, *property->type, value)) return false;
    property->writeDirect(*property->accessor, owner, value);
    return true;
}

template <size_t... I>
std::array<const void*, sizeof...(I)> MethodShims(std::index_sequence<I...>) {
    return {reinterpret_cast<const void*>(&MethodShim<std::make_index_sequence<I>>::Call)...};
}

const auto kMethodShims = MethodShims(std::make_index_sequence<kMostDirectArguments + 1>());

/// What the Lua function returns of the shim's `result`.
const char* Returned(const ValueType* type) {
    if (!type) return "";
    return type->kind == ValueKind::Bool ? "result ~= 0" : "result";
}

/// The source of a method's compiled form, whose shim answers NaN when it has left a status. Once they are counted, the
/// arguments are checked and passed on by a function that does not take `...`, since the compiler starts no trace in
/// one that does: so `call` is compiled on its own when the code that calls the method is not.
std::string MethodSource(int count, const char* returned) {
    std::string names, checks;
    for (int i = 1; i <= count; ++i) {
        names += fmt::format(", a{}", i);
        checks += fmt::format(" and type(a{}) == 'number'", i);
    }
    return fmt::format(R"(
    local function call(self{0})
        if boxes[self]{1} then
            local result = shim(member, self{0}, status)
            if result == result or status[0] == 0 then return {2} end
            if status[0] == 2 then return raise() end
        end
        return usual(self{0})
    end
    return function(self, ...)
        if select("#", ...) == {3} then return call(self, ...) end
        return usual(self, ...)
    end)",
                       names, checks, returned, count);
}

/// Makes the maker of compiled forms of one source and signature. The shim and the room for its status are shared.
constexpr const char* kMakerSource = R"(
    local given = ...
    local ffi, boxes, raise, source = given.ffi, given.boxes, given.raise, given.source
    local shim = ffi.cast(given.signature, given.shim)
    local status = ffi.new("int[1]")
    local make = assert(loadstring("local boxes, shim, status, raise, member, usual = ... " .. source, "=binding"))
    return function(memberAddress, usual)
        return make(boxes, shim, status, raise, ffi.cast("const void*", memberAddress), usual)
    end
)";

}  // namespace

CompiledMembers::CompiledMembers(lua_State* state) {
    lua_getglobal(state, "require");
    lua_pushliteral(state, "ffi");
    if (lua_pcall(state, 1, 1, 0) || !lua_istable(state, -1)) {
        lua_pop(state, 1);
        return;
    }
    ffi = luaL_ref(state, LUA_REGISTRYINDEX);
    boxes = KeepNewTable(state, "k");
    lua_pushcfunction(state, WithLuaEdge<RaiseFailure>);
    raise = luaL_ref(state, LUA_REGISTRYINDEX);
    enabled = true;
}

void CompiledMembers::NoteBox(lua_State* state) const {
    if (!enabled) return;
    lua_rawgeti(state, LUA_REGISTRYINDEX, boxes);
    lua_pushvalue(state, -2);
    lua_pushboolean(state, true);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

void CompiledMembers::CompileMethod(lua_State* state, const BoundFunction& function) {
    const DirectForm& direct = function.direct;
    // The registration has refused a method marked to run no scripts that cannot have a compiled form.
    if (!direct.call || function.overloads.front()->runsScripts) return;
    const std::string signature = fmt::format("double (*)(const void*, void*, {}int*)", [&] {
        std::string doubles;
        for (int i = 0; i < direct.count; ++i) doubles += "double, ";
        return doubles;
    }());
    Compile(state, &function, signature.c_str(), kMethodShims[direct.count],
            MethodSource(direct.count, Returned(direct.result)));
}

void CompiledMembers::CompileGetter(lua_State* state, const BoundProperty& property) {
    if (!property.readDirect || property.info->isStatic || property.info->runsScripts ||
        !IsNumberOrBoolean(property.type))
        return;
    Compile(state, &property, "double (*)(const void*, void*)", reinterpret_cast<const void*>(&ReadProperty),
            fmt::format(R"(
    return function(self)
        if boxes[self] then
            local value = shim(member, self)
            if value == value then return {} end
        end
        return usual(self)
    end)",
                        property.type->kind == ValueKind::Bool ? "value ~= 0" : "value"));
}

void CompiledMembers::CompileSetter(lua_State* state, const BoundProperty& property) {
    if (!property.writeDirect || property.info->isStatic || property.info->runsScripts || !IsNumber(property.type))
        return;
    Compile(state, &property, "bool (*)(const void*, void*, double)", reinterpret_cast<const void*>(&WriteProperty),
            R"(
    return function(self, name, value)
        if boxes[self] and type(value) == "number" and shim(member, self, value) then return end
        return usual(self, name, value)
    end)");
}

void CompiledMembers::Compile(lua_State* state, const void* member, const char* signature, const void* shim,
                              const std::string& source) {
    if (!enabled) return;
    const std::string key = signature + source;
    auto maker = makers.find(key);
    if (maker == makers.end()) {
        if (luaL_loadbuffer(state, kMakerSource, std::strlen(kMakerSource), "=binding"))
            throw Error("{}", lua_tostring(state, -1));
        lua_createtable(state, 0, 6);
        for (const auto& [field, reference] : {std::pair{"ffi", ffi}, {"boxes", boxes}, {"raise", raise}}) {
            lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
            lua_setfield(state, -2, field);
        }
        lua_pushlightuserdata(state, const_cast<void*>(shim));
        lua_setfield(state, -2, "shim");
        lua_pushstring(state, signature);
        lua_setfield(state, -2, "signature");
        lua_pushlstring(state, source.data(), source.size());
        lua_setfield(state, -2, "source");
        lua_call(state, 1, 1);
        maker = makers.emplace(key, luaL_ref(state, LUA_REGISTRYINDEX)).first;
    }
    const int usual = lua_gettop(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, maker->second);
    lua_pushlightuserdata(state, const_cast<void*>(member));
    lua_pushvalue(state, usual);
    lua_call(state, 2, 1);
    lua_replace(state, usual);
}

}  // namespace tamrel

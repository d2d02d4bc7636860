#include "engine/script/compiled_members.h"

#include <cmath>

#include "engine/script/lua_core.h"
#include "engine/script/lua_edge.h"
#include "engine/script/scalar_stack.h"

namespace tamrel {
namespace {

/// What a shim tells its Lua function.
enum Status { kDone = 0, kRefused = 1, kFailed = 2 };

/// The failure of the last shim that answered `kFailed`, already named after its member.
thread_local std::string failure;

int RaiseFailure(lua_State*) {
    throw Error("{}", failure);
}

/// The box is known to be one: the Lua side found it among the boxes.
Reflected* LiveOwner(void* box, const TypeInfo& owner) {
    Reflected* instance = static_cast<const InstanceBox*>(box)->Get();
    return instance && instance->Type()->IsA(owner) ? instance : nullptr;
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

/// Runs a member from compiled code. An exception must not cross into that code, so it is kept for `raise`.
template <class Body>
int Run(const TypeInfo& owner, std::string_view member, Body body) noexcept {
    try {
        const CompiledCall call;
        body();
        return kDone;
    } catch (const std::exception& error) {
        failure = fmt::format("{}.{}: {}", owner.name, member, error.what());
        return kFailed;
    }
}

template <size_t>
using Number = double;

template <class Indices>
struct MethodShim;

template <size_t... I>
struct MethodShim<std::index_sequence<I...>> {
    static int Call(const BoundFunction* function, void* box, Number<I>... numbers, double* out) noexcept {
        const DirectForm& direct = function->direct;
        Reflected* owner = LiveOwner(box, *direct.owner);
        Scalar arguments[sizeof...(I) + 1];
        if (!owner || !(FromNumber(numbers, *direct.parameters[I], arguments[I]) && ...)) return kRefused;
        return Run(*direct.owner, function->overloads.front()->name, [&] {
            ScalarResult result;
            direct.call(*direct.invoker, owner, arguments, result);
            if (direct.result) *out = ToNumber(*direct.result, result.value);
        });
    }
};

int ReadProperty(const BoundProperty* property, void* box, double* out) noexcept {
    Reflected* owner = LiveOwner(box, *property->info->owner);
    if (!owner) return kRefused;
    return Run(*property->info->owner, property->info->name, [&] {
        ScalarResult value;
        property->readDirect(*property->accessor, owner, value);
        *out = ToNumber(*property->type, value.value);
    });
}

int WriteProperty(const BoundProperty* property, void* box, double number) noexcept {
    Reflected* owner = LiveOwner(box, *property->info->owner);
    Scalar value;
    if (!owner || !FromNumber(number, *property->type, value)) return kRefused;
    return Run(*property->info->owner, property->info->name,
               [&] { property->writeDirect(*property->accessor, owner, value); });
}

constexpr int kMostArguments = 4;

template <size_t... I>
constexpr std::array<const void*, sizeof...(I)> MethodShims(std::index_sequence<I...>) {
    return {reinterpret_cast<const void*>(&MethodShim<std::make_index_sequence<I>>::Call)...};
}

const auto kMethodShims = MethodShims(std::make_index_sequence<kMostArguments + 1>());

const char* Returned(const ValueType* type) {
    if (!type) return "";
    return type->kind == ValueKind::Bool ? "out[0] ~= 0" : "out[0]";
}

/// The body of a compiled form: `check` must hold for the shim to be called with `arguments`.
std::string Body(const std::string& parameters, const std::string& check, const std::string& arguments,
                 const char* returned) {
    return fmt::format(R"(function({0})
        if boxes[self]{1} then
            local status = call(member, self, {2})
            if status == 0 then return {3} end
            if status == 2 then return raise() end
        end
        return usual({0})
    end)",
                       parameters, check, arguments, returned);
}

/// Makes the maker of compiled forms of one body and signature. The shim and the room for results are shared.
constexpr const char* kMakerSource = R"(
    local ffi, boxes, raise, address, signature, body = ...
    local call = ffi.cast(signature, address)
    local out = ffi.new("double[1]")
    local make = assert(loadstring("local boxes, call, out, raise, member, usual = ... return " .. body, "=binding"))
    return function(memberAddress, usual)
        return make(boxes, call, out, raise, ffi.cast("const void*", memberAddress), usual)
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
    lua_newtable(state);
    lua_newtable(state);
    lua_pushliteral(state, "k");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    boxes = luaL_ref(state, LUA_REGISTRYINDEX);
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
    if (!direct.call || !direct.owner || function.overloads.front()->runsScripts || direct.count > kMostArguments ||
        (direct.result && !IsNumberOrBoolean(direct.result)) ||
        !std::all_of(direct.parameters, direct.parameters + direct.count, IsNumber))
        return;
    std::string names, check = fmt::format(" and select('#', ...) == {}", direct.count);
    for (int i = 1; i <= direct.count; ++i) {
        names += fmt::format("{}a{}", i > 1 ? ", " : "", i);
        check += fmt::format(" and type(a{}) == 'number'", i);
    }
    const std::string signature = fmt::format("int (*)(const void*, void*, {}double*)", [&] {
        std::string doubles;
        for (int i = 0; i < direct.count; ++i) doubles += "double, ";
        return doubles;
    }());
    std::string body = Body("self, ...", check, names.empty() ? "out" : names + ", out", Returned(direct.result));
    if (!names.empty()) body.insert(body.find('\n') + 1, fmt::format("        local {} = ...\n", names));
    Compile(state, &function, signature.c_str(), kMethodShims[direct.count], body);
}

void CompiledMembers::CompileGetter(lua_State* state, const BoundProperty& property) {
    if (!property.readDirect || property.info->isStatic || property.info->runsScripts ||
        !IsNumberOrBoolean(property.type))
        return;
    Compile(state, &property, "int (*)(const void*, void*, double*)", reinterpret_cast<const void*>(&ReadProperty),
            Body("self", "", "out", Returned(property.type)));
}

void CompiledMembers::CompileSetter(lua_State* state, const BoundProperty& property) {
    if (!property.writeDirect || property.info->isStatic || property.info->runsScripts || !IsNumber(property.type))
        return;
    Compile(state, &property, "int (*)(const void*, void*, double)", reinterpret_cast<const void*>(&WriteProperty),
            Body("self, name, value", " and type(value) == 'number'", "value", ""));
}

void CompiledMembers::Compile(lua_State* state, const void* member, const char* signature, const void* shim,
                              const std::string& body) {
    if (!enabled) return;
    const std::string key = signature + body;
    auto maker = makers.find(key);
    if (maker == makers.end()) {
        if (luaL_loadbuffer(state, kMakerSource, std::strlen(kMakerSource), "=binding"))
            throw Error("{}", lua_tostring(state, -1));
        lua_rawgeti(state, LUA_REGISTRYINDEX, ffi);
        lua_rawgeti(state, LUA_REGISTRYINDEX, boxes);
        lua_rawgeti(state, LUA_REGISTRYINDEX, raise);
        lua_pushlightuserdata(state, const_cast<void*>(shim));
        lua_pushstring(state, signature);
        lua_pushlstring(state, body.data(), body.size());
        lua_call(state, 6, 1);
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

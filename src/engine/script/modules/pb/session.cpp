/*
 * Connects a call from Lua with the current state, which is a userdata in the registry. A Session
 * holds the C++ part by shared pointer and the Lua tables by two fixed stack slots, so both last
 * through the call even if a hook swaps the state. Its methods address the tables by these
 * indices, so code that runs during a session must leave the two slots in place. NestingLevel
 * bounds recursion separately, across sessions.
 */
#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {
namespace {

constexpr const char* kCurrentState = "pb.state.current";
constexpr int kMaxNesting = 100;
constexpr int kStackSlotsPerLevel = 16;

// One count per thread and not per session, since a hook that calls back in opens a new session.
thread_local int nesting = 0;

struct StateOwner {
    static constexpr const char* kName = "pb.state";

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The stores are in the userdata's environment, so that they go with it.
void PushNewState(lua_State* lua) {
    Userdata<StateOwner>::Push(lua);
    lua_newtable(lua);
    // Each store needs its table from the start, because the methods index it without a check for
    // nil.
    for (const Store store : {Store::DecodeHooks, Store::EncodeHooks, Store::DefaultMetatables, Store::FieldNames}) {
        lua_newtable(lua);
        lua_rawseti(lua, -2, static_cast<int>(store));
    }
    lua_setfenv(lua, -2);
}

/// The first is made on demand, because any module of the family may be the first that a script requires.
void PushCurrentState(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kCurrentState);
    if (!lua_isnil(lua, -1)) return;
    lua_newtable(lua);
    Userdata<StateOwner>::Register(lua, {});
    // This drops the nil from the lookup and the table made for the registration.
    lua_pop(lua, 2);
    PushNewState(lua);
    // Setting the registry field pops a value, so a copy goes there and the state stays on the
    // stack for the caller.
    lua_pushvalue(lua, -1);
    lua_setfield(lua, LUA_REGISTRYINDEX, kCurrentState);
}

/// The stores, and above them the names.
std::shared_ptr<State> PushCurrentStores(lua_State* lua, int arguments) {
    lua_settop(lua, arguments);
    PushCurrentState(lua);
    std::shared_ptr<State> state = Userdata<StateOwner>::Check(lua, -1).state;
    lua_getfenv(lua, -1);
    // The state's userdata leaves the stack, which puts the stores at arguments + 1 and the names
    // at arguments + 2, where the Session expects them.
    lua_remove(lua, -2);
    lua_rawgeti(lua, -1, static_cast<int>(Store::FieldNames));
    return state;
}

// One name that scripts use, the option it sets and the value it gives it. Thus "enum_as_name" and
// "enum_as_value" set the same member to false and true.
template <class Value>
struct Choice {
    std::string_view name;
    Value Options::*option;
    Value value;
};

constexpr Choice<Int64Style> kInt64Choices[] = {
    {"int64_as_number", &Options::int64, Int64Style::Number},
    {"int64_as_string", &Options::int64, Int64Style::String},
    {"int64_as_hexstring", &Options::int64, Int64Style::HexString},
};

constexpr Choice<DefaultsMode> kDefaultsChoices[] = {
    {"auto_default_values", &Options::defaults, DefaultsMode::Proto3Only},
    {"no_default_values", &Options::defaults, DefaultsMode::None},
    {"use_default_values", &Options::defaults, DefaultsMode::Copied},
    {"use_default_metatable", &Options::defaults, DefaultsMode::Metatable},
};

constexpr Choice<bool> kSwitches[] = {
    {"enum_as_name", &Options::enumAsValue, false},
    {"enum_as_value", &Options::enumAsValue, true},
    {"disable_hooks", &Options::decodeHooks, false},
    {"enable_hooks", &Options::decodeHooks, true},
    {"disable_enchooks", &Options::encodeHooks, false},
    {"enable_enchooks", &Options::encodeHooks, true},
    {"no_encode_default_values", &Options::encodeDefaults, false},
    {"encode_default_values", &Options::encodeDefaults, true},
    {"no_decode_default_array", &Options::defaultArrays, false},
    {"decode_default_array", &Options::defaultArrays, true},
    {"no_decode_default_message", &Options::defaultMessages, false},
    {"decode_default_message", &Options::defaultMessages, true},
    {"no_encode_order", &Options::sortMaps, false},
    {"encode_order", &Options::sortMaps, true},
};

}  // namespace

void Options::Set(std::string_view name) {
    // The lambda is generic because the tables differ in their value type. An unknown name matches
    // no row, so the options are unchanged when Set fails.
    const auto choose = [&](const auto& choices) {
        for (const auto& choice : choices) {
            if (choice.name != name) continue;
            this->*choice.option = choice.value;
            return true;
        }
        return false;
    };
    if (!choose(kInt64Choices) && !choose(kDefaultsChoices) && !choose(kSwitches))
        throw Error("invalid option '{}'", name);
}

Session::Session(lua_State* lua, int arguments)
    : lua(lua),
      state(PushCurrentStores(lua, arguments)),
      schema(state->schema),
      options(state->options),
      stores(arguments + 1),
      names(arguments + 2) {}

int Session::SwapState(lua_State* lua) {
    // The type must be read before the push: without arguments, the pushed state would itself be
    // at index 1.
    const int given = lua_type(lua, 1);
    // This comes first so that the userdata type is registered before a state is made or checked,
    // and so that the previous state lies below the new one.
    PushCurrentState(lua);
    if (given == LUA_TNONE) return 1;
    if (given == LUA_TNIL) {
        PushNewState(lua);
    } else {
        Userdata<StateOwner>::Check(lua, 1);
        lua_pushvalue(lua, 1);
    }
    // This pops the new state, which leaves the previous one on top as the result.
    lua_setfield(lua, LUA_REGISTRYINDEX, kCurrentState);
    return 1;
}

void Session::PushStored(Store store, std::string_view typeName) const {
    lua_rawgeti(lua, stores, static_cast<int>(store));
    PushBytes(lua, typeName);
    // The lookup replaces the key with the value, so once the table is removed exactly one value
    // is left, nil if nothing is stored.
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
}

void Session::PopStored(Store store, std::string_view typeName) const {
    lua_rawgeti(lua, stores, static_cast<int>(store));
    PushBytes(lua, typeName);
    // Above the value now lie the table and the key, hence -3. The copy is consumed by the store,
    // and the last pop takes the table and the value. Storing nil removes the entry.
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 2);
}

void Session::ClearStore(Store store) const {
    lua_newtable(lua);
    lua_rawseti(lua, stores, static_cast<int>(store));
}

void Session::PushName(const Field& field) const {
    lua_rawgeti(lua, names, field.nameId);
    if (!lua_isnil(lua, -1)) return;
    lua_pop(lua, 1);
    PushBytes(lua, field.name);
    lua_pushvalue(lua, -1);
    // The name is kept under its id, so the next field with the same name, in whatever type of the
    // schema, finds it.
    lua_rawseti(lua, names, field.nameId);
}

void Session::KeepNames(const Type& type) const {
    if (type.namesKept) return;
    for (const Field& field : type.fields) {
        PushName(field);
        lua_pop(lua, 1);
    }
    // Set only after the loop, so that an error on the way does not leave the type marked with
    // names missing.
    type.namesKept = true;
}

void Session::RunHook(Store hooks, const Type& type) const {
    if (!(hooks == Store::DecodeHooks ? options.decodeHooks : options.encodeHooks)) return;
    PushStored(hooks, type.name);
    if (!lua_isnil(lua, -1)) {
        lua_pushvalue(lua, -2);
        lua_call(lua, 1, 1);
    }
    // On top is nil, from a missing hook or one without a result, or else the replacement. Nil is
    // dropped and the value stays; otherwise the value beneath is dropped. A result of false also
    // replaces the value.
    lua_remove(lua, lua_isnil(lua, -1) ? -1 : -2);
}

NestingLevel::NestingLevel(lua_State* lua) {
    // The check comes before the count goes up, because no destructor runs for a constructor that
    // throws. With 100 levels open, the next one fails. Each level reserves its own stack slots,
    // since Lua does not grow the stack for C code by itself.
    if (nesting == kMaxNesting || !lua_checkstack(lua, kStackSlotsPerLevel))
        throw Error("messages are nested too deeply (at most {} levels)", kMaxNesting);
    ++nesting;
}

NestingLevel::~NestingLevel() {
    --nesting;
}

}  // namespace tamrel::pb

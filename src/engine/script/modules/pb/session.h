#pragma once

#include "engine/script/modules/pb/scalars.h"
#include "engine/script/modules/pb/schema.h"
#include "engine/script/modules/pb/userdata.h"

namespace tamrel::pb {

enum class DefaultsMode { Proto3Only, None, Copied, Metatable };

struct Options {
    /// Takes an option by the name that scripts use. Fails for an unknown one.
    void Set(std::string_view name);

    Int64Style int64 = Int64Style::Number;
    DefaultsMode defaults = DefaultsMode::Proto3Only;
    bool enumAsValue = false;
    bool decodeHooks = false;
    bool encodeHooks = false;
    bool encodeDefaults = false;
    bool defaultArrays = false;
    bool defaultMessages = false;
    bool sortMaps = false;
};

/// What `pb.state` swaps.
struct State {
    Schema schema;
    Options options;
};

/// The Lua values that a state keeps for its types, and the names of their fields by `Field::nameId`, so that decoding
/// does not make each name anew.
enum class Store { DecodeHooks = 1, EncodeHooks, DefaultMetatables, FieldNames };

/// The current state for the length of one call from Lua, even if a hook swaps it. It cuts the stack to the
/// arguments and takes two slots above them.
class Session {
public:
    Session(lua_State* lua, int arguments);

    /// `pb.state([state])`: gives the current state. With an argument, that becomes current; `nil` starts afresh.
    static int SwapState(lua_State* lua);

    void PushStored(Store store, std::string_view typeName) const;
    void PopStored(Store store, std::string_view typeName) const;
    void ClearStore(Store store) const;

    /// Pushes the name of the field as a Lua string.
    void PushName(const Field& field) const;

    /// Makes sure that `PushKeptName` can push the name of any field of the type.
    void KeepNames(const Type& type) const;

    /// Like `PushName`, for a field of a type whose names are kept.
    void PushKeptName(const Field& field) const { lua_rawgeti(lua, names, field.nameId); }

    /// Passes the value on top of the stack through the type's hook, if it has one. A result replaces the value.
    void RunHook(Store hooks, const Type& type) const;

    lua_State* const lua;
    const std::shared_ptr<State> state;
    Schema& schema;
    const Options& options;

private:
    const int stores, names;
};

/// Counts a level of nesting, also across hooks that call back in. Fails when there are too many.
class NestingLevel {
public:
    explicit NestingLevel(lua_State* lua);
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel();
};

/// Runs `work`, and names the field in its failure. That leaves as another exception than `Error`, so only the
/// innermost field is named.
template <class Work>
void InField(const Type& type, const Field& field, Work work) {
    try {
        work();
    } catch (const Error& failure) {
        throw std::runtime_error(fmt::format("field '{}' of {}: {}", field.name, type.name, failure.what()));
    }
}

}  // namespace tamrel::pb

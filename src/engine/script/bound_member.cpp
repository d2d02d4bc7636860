/*
 * Carries out a running Lua call on a native function or property, taking its arguments from the
 * Lua stack and leaving its results there. Functions and properties each have two ways: a direct
 * one that moves scalars with few checks, and a general one through `LuaStack` that handles the
 * other kinds, overloads and out-arguments and words the failures. The direct way gives up before
 * it touches the member, so the general one can start again from the same arguments. Exceptions of
 * either way leave through one handler that puts the class and member in front.
 */
#include "engine/script/bound_member.h"

#include <algorithm>

#include "engine/script/binding.h"
#include "engine/script/lua_stack.h"
#include "engine/script/scalar_stack.h"

namespace tamrel {
namespace {

using Fit = LuaStack::Fit;

// A box whose `Get` gives null held an instance that is gone, which deserves its own message.
// Whatever else stands at index 1, such as the first argument of a call written with a dot, is
// described as found.
[[noreturn]] void FailOnOwner(const LuaStack& stack) {
    const InstanceBox* box = UserdataAt<InstanceBox>(stack.state, 1);
    if (box && !box->Get()) throw Error("the {} has been destroyed", box->type->name);
    throw Error("must be called with a colon, on an instance; got {}", stack.Describe(1));
}

/// Called while a failure is being handled: raises it again with the member's name in front.
[[noreturn]] void FailIn(const TypeInfo& type, std::string_view member, const std::exception& failure) {
    // A `ScriptError` goes on unchanged, without the member's name; other exceptions become an
    // `Error` that keeps only their text.
    if (dynamic_cast<const ScriptError*>(&failure)) throw;
    throw Error("{}", NamedAfter(type, member, failure.what()));
}

/// A property's owner is checked like a function's, because a script can reach a metatable's functions through the
/// debug library.
template <class Member>
Reflected* OwnerOf(const LuaStack& stack, const Member& member) {
    // Null is a valid answer here, but only for a static member; a missing owner throws instead.
    if (member.isStatic) return nullptr;
    Reflected* instance = scalars::InstanceAt(stack.state, 1, *member.owner);
    if (!instance) FailOnOwner(stack);
    return instance;
}

void PushInstance(LuaCore& core, lua_State* state, Reflected* instance) {
    core.binding->PushInstance(state, instance);
}

/// One call from Lua to one overload.
class Attempt final : public Invocation {
public:
    Attempt(const LuaStack& stack, const FunctionInfo& function)
        : stack(stack), function(function), first(function.isStatic ? 1 : 2), last(stack.Top()) {}

    // Looks at the number of arguments only. A missing one is accepted if its parameter is
    // nullable, and extra ones only if they are nil.
    bool CountFits() const {
        const auto fits = [&](size_t i, int index) { return index <= last || function.parameters[i].type->nullable; };
        return ForEachInput(fits);
    }

    /// Whether every parameter, or every input, has an argument and there are no others.
    bool CountIsExact() const {
        const int given = last - first + 1;
        return given == std::ssize(function.parameters) || given == InputsAfter(0);
    }

    // A trial reading into temporaries, which are thrown away; `Supply` reads the arguments again
    // for the overload that is chosen. A missing argument is tried as nil.
    bool TypesFit(Fit fit) const {
        return ForEachInput([&](size_t i, int index) {
            bool fits = false;
            const ValueType* type = function.parameters[i].type;
            // On a copy, because reading a number as a string converts it where it lies.
            index <= last ? lua_pushvalue(stack.state, index) : lua_pushnil(stack.state);
            type->withTemporary([&](void* value) { fits = stack.TryRead(stack.Top(), {type, value}, fit); });
            lua_pop(stack.state, 1);
            return fits;
        });
    }

    // The owner is checked before the invoker starts. The invoker gets its arguments through
    // `Supply` and hands back what came out through `Collect`, which counts the results for Lua.
    int Run() {
        function.invoker->Invoke(OwnerOf(stack, function), *this);
        return results;
    }

private:
    /// Pairs each parameter that is not an out-argument with its stack index. Tells whether `visit` accepted them all
    /// and no argument was left over.
    template <class Visit>
    bool ForEachInput(Visit visit) const {
        // With parameters (a, out b, c) on a static function, two arguments go to a and c: at b,
        // `last - index` is 0, less than the 1 input still to come. With three, it is 1, so the
        // second argument is skipped and c takes the third.
        const auto& parameters = function.parameters;
        int index = first;
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (!parameters[i].isOut) {
                if (!visit(i, index++)) return false;
            } else if (last - index >= InputsAfter(i)) {
                // There is an argument to spare, which stands in the out-argument's place.
                ++index;
            }
        }
        while (index <= last && lua_isnil(stack.state, index)) ++index;
        // Trailing nils have been passed over by now, so only a surplus argument with a value
        // makes this false.
        return index > last;
    }

    int InputsAfter(size_t parameter) const {
        return static_cast<int>(
            std::ranges::count(std::span(function.parameters).subspan(parameter), false, &Parameter::isOut));
    }

    void Supply(void* const* arguments) override {
        // The visitor either returns true or throws, so false can only mean arguments left over.
        const bool tookAll = ForEachInput([&](size_t i, int index) {
            if (!stack.TryRead(index, {function.parameters[i].type, arguments[i]}))
                FailOn(function.parameters[i], index);
            return true;
        });
        if (!tookAll) throw Error("takes {} arguments, got {}", InputsAfter(0), last - first + 1);
    }

    [[noreturn]] void FailOn(const Parameter& parameter, int index) const {
        // Positions are counted without the instance: in a method, where `first` is 2, stack index
        // 3 is argument 2.
        throw Error("argument {} ({}) {}", index - first + 1, parameter.name, stack.Mismatch(index, *parameter.type));
    }

    // The function's own result comes first, then the out-arguments in the order of their
    // parameters. `arguments` has an entry for every parameter, so it advances past inputs too.
    void Collect(const void* result, void* const* arguments) override {
        if (result) Return({function.result, const_cast<void*>(result)});
        for (const Parameter& parameter : function.parameters) {
            if (parameter.isOut) Return({parameter.type, *arguments});
            ++arguments;
        }
    }

    void Return(ValueRef value) {
        stack.Push(value);
        ++results;
    }

    const LuaStack& stack;
    const FunctionInfo& function;
    // Fixed at construction, so values pushed later, as trial copies or results, are not taken for
    // arguments.
    const int first, last;
    int results = 0;
};

[[noreturn]] void FailToChoose(const LuaStack& stack, std::span<const FunctionInfo* const> overloads) {
    std::string given, forms;
    for (int index = overloads.front()->isStatic ? 1 : 2; index <= stack.Top(); ++index)
        given += (given.empty() ? "" : ", ") + stack.Describe(index);
    for (const FunctionInfo* overload : overloads) {
        std::string form;
        for (const Parameter& parameter : overload->parameters)
            if (!parameter.isOut) form += (form.empty() ? "" : ", ") + parameter.type->Expectation();
        forms += fmt::format("{}({})", forms.empty() ? "" : " or ", form);
    }
    throw Error("takes {}, got ({})", forms, given);
}

const FunctionInfo& Choose(const LuaStack& stack, std::span<const FunctionInfo* const> overloads) {
    const auto countFits = [&](const FunctionInfo* overload) { return Attempt(stack, *overload).CountFits(); };
    // A sole candidate by count is taken without a look at its types, so a wrong argument is
    // reported by its position and name rather than with a list of all forms.
    if (std::ranges::count_if(overloads, countFits) == 1) return **std::ranges::find_if(overloads, countFits);
    // An exact count outweighs an exact type: an overload with the exact count that needs
    // conversions beats one that fits exactly but leaves a nullable parameter out. Within one
    // round the earlier overload wins.
    for (const bool exactCount : {true, false}) {
        for (const Fit fit : {Fit::Exact, Fit::Convertible}) {
            for (const FunctionInfo* overload : overloads) {
                const Attempt attempt(stack, *overload);
                if (attempt.CountIsExact() == exactCount && attempt.TypesFit(fit)) return *overload;
            }
        }
    }
    FailToChoose(stack, overloads);
}

}  // namespace

std::string NamedAfter(const TypeInfo& type, std::string_view member, std::string_view message) {
    const std::string name = fmt::format("{}.{}: ", type.name, member);
    return message.starts_with(name) ? std::string(message) : name + std::string(message);
}

// Must run once `overloads` is filled, and needs at least one entry. On an early return
// `direct.call` stays null, which sends every call the general way.
void BoundFunction::Prepare() {
    const FunctionInfo& only = *overloads.front();
    const auto count = static_cast<int>(only.parameters.size());
    if (overloads.size() > 1 || !only.direct || count > kMostDirectArguments) return;
    direct = {only.direct, only.invoker.get(),    only.isStatic ? nullptr : only.owner,
              only.result, only.isStatic ? 1 : 2, count};
    for (int i = 0; i < count; ++i) direct.parameters[i] = only.parameters[i].type;
}

/// Stands in for the result of a function that has none.
static ScalarResult noResult;

int BoundFunction::CallDirectly(lua_State* state) const {
    // The count must match exactly, so omitted nullable arguments and trailing nils go the general
    // way. A method with two parameters has `first` 2 and needs a top of 3.
    if (lua_gettop(state) != direct.first + direct.count - 1) return -1;
    Reflected* owner = nullptr;
    if (direct.owner && !(owner = scalars::InstanceAt(state, 1, *direct.owner))) return -1;
    Scalar arguments[kMostDirectArguments];
    for (int i = 0; i < direct.count; ++i)
        if (!scalars::Read(state, direct.first + i, *direct.parameters[i], arguments[i])) return -1;
    if (!direct.result) {
        direct.call(*direct.invoker, owner, arguments, noResult);
        return 0;
    }
    ScalarResult result;
    direct.call(*direct.invoker, owner, arguments, result);
    scalars::Push(state, *direct.result, result.value,
                  [&](Reflected* instance) { PushInstance(core, state, instance); });
    return 1;
}

int BoundFunction::Call(lua_State* state) const try {
    // Zero is a success without results; only a negative number falls through to the general way.
    if (direct.call)
        if (const int results = CallDirectly(state); results >= 0) return results;
    const LuaStack stack(core, state);
    return Attempt(stack, overloads.size() == 1 ? *overloads.front() : Choose(stack, overloads)).Run();
} catch (const std::exception& failure) {
    FailIn(*overloads.front()->owner, overloads.front()->name, failure);
}

// Inlined, as every direct access goes through it.
[[gnu::always_inline]] inline bool BoundProperty::FindOwner(lua_State* state, Reflected*& owner) const {
    // Null stands both for a static property and for an unsuitable argument 1, so the return value
    // has to tell them apart.
    owner = info->isStatic ? nullptr : scalars::InstanceAt(state, 1, *info->owner);
    return owner || info->isStatic;
}

int BoundProperty::Get(lua_State* state) const try {
    if (Reflected* owner = nullptr; readDirect && FindOwner(state, owner)) {
        ScalarResult value;
        readDirect(*accessor, owner, value);
        scalars::Push(state, *type, value.value, [&](Reflected* instance) { PushInstance(*core, state, instance); });
        return 1;
    }
    const LuaStack stack(*core, state);
    Reflected* owner = OwnerOf(stack, *info);
    const ValueKind kind = type->kind;
    // A list or event that has an address is shown as a live view, which is given the owner's box,
    // or null for a static property. Without an address it is read and pushed like other values.
    if ((kind == ValueKind::List || kind == ValueKind::Event) && accessor->Address(owner))
        core->binding->views.PushLive(state, *info, owner ? UserdataAt<InstanceBox>(state, 1) : nullptr);
    else if (kind == ValueKind::Callback)
        accessor->Read(owner, [&](const void* value) {
            stack.PushCallback({type, const_cast<void*>(value)}, fmt::format("{}.{}", info->owner->name, info->name));
        });
    else
        accessor->Read(owner, [&](const void* value) { stack.Push(ValueRef{type, const_cast<void*>(value)}); });
    return 1;
} catch (const std::exception& failure) {
    FailIn(*info->owner, info->name, failure);
}

int BoundProperty::Set(lua_State* state) const try {
    // Value and owner are both checked before the write. If either does not suit, nothing has been
    // written and the general way converts the value or reports the failure.
    if (Scalar value; writeDirect && scalars::Read(state, 3, *type, value))
        if (Reflected* owner = nullptr; FindOwner(state, owner)) {
            writeDirect(*accessor, owner, value);
            return 0;
        }
    const LuaStack stack(*core, state);
    // A read-only property has no `writeDirect`, so it always arrives here, and is refused before
    // its owner or value is looked at.
    if (info->scripts != Scripts::ReadWrite) throw Error("is read-only");
    accessor->Write(OwnerOf(stack, *info), [&](void* value) {
        if (!stack.TryRead(3, {type, value})) throw Error("{}", stack.Mismatch(3, *type));
    });
    return 0;
} catch (const std::exception& failure) {
    FailIn(*info->owner, info->name, failure);
}

}  // namespace tamrel

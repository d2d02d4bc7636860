/*
 * Appends property and function descriptions to a TypeInfo for the TypeBuilder templates, and
 * keeps scripts from seeing a second overload beside a visible function marked as running no
 * scripts. That rule is checked from both sides: PromiseNoScripts looks at the overloads already
 * there, and AddFunction refuses one that comes later. Both adders take ownership of the raw
 * adapter pointer and return the new entry, on which the caller then sets the direct forms.
 */
#include "engine/object/type_builder.h"

namespace tamrel::adapters {

PropertyInfo& AddProperty(TypeInfo& type, const char* name, const ValueType& value, Accessor* owned, Scripts scripts,
                          bool isSetting, bool isStatic) {
    return *type.properties.emplace_back(
        new PropertyInfo{name, &type, &value, std::unique_ptr<Accessor>(owned), scripts, isSetting, isStatic});
}

namespace {

/// A compiled form calls one function, which a name with several overloads does not have. `promised` tells whether
/// only overloads marked RunsNoScripts count.
void RefuseOverloads(const TypeInfo& type, const std::string& name, const FunctionInfo* besides, bool promised) {
    for (const auto& function : type.functions)
        if (function.get() != besides && function->name == name && function->visibleToScripts &&
            (!promised || !function->runsScripts))
            throw Error("{}.{}: is marked RunsNoScripts, but has no compiled form: it has overloads", type.name, name);
}

}  // namespace

void PromiseNoScripts(const TypeInfo& type, FunctionInfo& function) {
    if (const std::string why = WhyNotCompiled(function); !why.empty())
        throw Error("{}.{}: is marked RunsNoScripts, but has no compiled form: {}", type.name, function.name, why);
    // With `false`, every other visible overload counts, marked or not. The flag below changes
    // only after both checks pass, so a refused function stays unmarked.
    RefuseOverloads(type, function.name, &function, false);
    function.runsScripts = false;
}

FunctionInfo& AddFunction(TypeInfo& type, const char* name, std::span<const Parameter> parameters,
                          const char* const* names, const ValueType* result, Invoker* owned, bool isStatic,
                          bool visibleToScripts) {
    std::unique_ptr<Invoker> invoker(owned);  // before anything can refuse it
    // Hidden functions may share a name, as the two that Indexer registers do.
    if (visibleToScripts) RefuseOverloads(type, name, nullptr, true);
    std::vector<Parameter> named(parameters.begin(), parameters.end());
    // Only the pointers are kept, so the names must outlive the type; string literals do.
    for (Parameter& parameter : named) parameter.name = *names++;
    return *type.functions.emplace_back(
        new FunctionInfo{name, &type, std::move(named), result, std::move(invoker), isStatic, visibleToScripts});
}

}  // namespace tamrel::adapters

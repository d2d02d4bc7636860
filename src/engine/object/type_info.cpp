/*
 * Works out why a function has no compiled form, and collects the settings of a class together
 * with those of its bases. PromiseNoScripts refuses a registration by the first answer and ends
 * its message with the returned text.
 */
#include "engine/object/type_info.h"

namespace tamrel {
namespace {

// Bool is left out, so it passes below as a result but not as an argument.
bool IsNumber(const ValueType& type) {
    const ValueKind kind = type.kind;
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Integer ||
           kind == ValueKind::Enum;
}

}  // namespace

std::string WhyNotCompiled(const FunctionInfo& function) {
    if (function.isStatic) return "it is static, and only a method has one";
    // Eight arguments pass; nine are refused.
    if (function.parameters.size() > size_t(kMostDirectArguments))
        return fmt::format("it takes {} arguments, and at most {} go to compiled code", function.parameters.size(),
                           kMostDirectArguments);
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const Parameter& parameter = function.parameters[i];
        if (parameter.isOut || !IsNumber(*parameter.type))
            return fmt::format("its argument {} ({}) is not a number", i + 1, parameter.name);
    }
    if (function.result && !IsNumber(*function.result) && function.result->kind != ValueKind::Bool)
        return "its result is neither a number nor a boolean";
    return {};
}

std::vector<const PropertyInfo*> TypeInfo::Settings() const {
    std::vector<const PropertyInfo*> settings;
    // The recursion starts at the root: a base with `a` and a class with `b` give `a`, `b`. A name
    // registered in both appears twice.
    if (base) settings = base->Settings();
    for (const auto& property : properties)
        if (property->isSetting) settings.push_back(property.get());
    return settings;
}

}  // namespace tamrel

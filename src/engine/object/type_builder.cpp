#include "engine/object/type_builder.h"

namespace tamrel::adapters {

PropertyInfo& AddProperty(TypeInfo& type, const char* name, const ValueType& value, Accessor* owned, Scripts scripts,
                          bool isSetting, bool isStatic) {
    return *type.properties.emplace_back(
        new PropertyInfo{name, &type, &value, std::unique_ptr<Accessor>(owned), scripts, isSetting, isStatic});
}

FunctionInfo& AddFunction(TypeInfo& type, const char* name, std::span<const Parameter> parameters,
                          const char* const* names, const ValueType* result, Invoker* owned, bool isStatic,
                          bool visibleToScripts) {
    std::vector<Parameter> named(parameters.begin(), parameters.end());
    for (Parameter& parameter : named) parameter.name = *names++;
    return *type.functions.emplace_back(new FunctionInfo{name, &type, std::move(named), result,
                                                         std::unique_ptr<Invoker>(owned), isStatic, visibleToScripts});
}

}  // namespace tamrel::adapters

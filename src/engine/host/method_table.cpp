/*
 * Finds a method by name, then by argument count alone.
 */
#include "engine/host/method_table.h"

namespace tamrel {

HostValue MethodTable::Invoke(std::string_view method, std::span<const HostValue> arguments) {
    if (const auto found = methods.find(method); found != methods.end()) {
        // Of two overloads with equally many parameters, the one added first is called; argument
        // kinds play no part.
        for (const Overload& overload : found->second)
            if (overload.parameterCount == arguments.size())
                return Within(fmt::format("{}.{}", name, method), [&] { return overload.call(arguments); });
    }
    throw Error("{} has no method \"{}\" that takes {} arguments", name, method, arguments.size());
}

}  // namespace tamrel

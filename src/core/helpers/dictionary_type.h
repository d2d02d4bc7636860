/*
 * Shows a `Dictionary<Value>` to scripts through small functions that work directly on its
 * `entries`. Scripts and C++ that hold the same dictionary therefore see each other's changes at
 * once.
 */
#pragma once

#include "core/helpers/dictionary.h"
#include "engine/object/type_builder.h"

namespace tamrel {

/// Registers `Dictionary<Value>` under this name. `Get` gives nil for a key that is absent, and `Keys` is sorted.
template <class Value>
void RegisterDictionary(Registry& types, std::string_view name) {
    using Map = Dictionary<Value>;
    // Copies the keys before sorting them, so a script can remove entries while it walks the list.
    const auto keys = [](Map& map) {
        std::vector<std::string> all;
        for (const auto& entry : map.entries) all.push_back(entry.first);
        std::ranges::sort(all);
        return all;
    };
    // The optional keeps an absent key apart from a stored value that is zero or empty, and
    // looking up adds no entry.
    const auto get = [](Map& map, std::string_view key) {
        const auto found = map.entries.find(key);
        return found == map.entries.end() ? std::nullopt : std::optional<Value>(found->second);
    };
    // Adds the key, or overwrites the value that it has.
    const auto set = [](Map& map, const std::string& key, const Value& value) { map.entries[key] = value; };
    const auto contains = [](Map& map, std::string_view key) { return map.entries.contains(key); };
    // Tells whether the key was there to remove.
    const auto remove = [](Map& map, const std::string& key) { return map.entries.erase(key) > 0; };

    types.Class<Map>(name)
        .template Constructor<>()
        .Property("Count", [](Map& map) { return static_cast<int>(map.entries.size()); })
        .Property("Keys", keys)
        .Method("Get", get, "key")
        .Method("Set", set, "key", "value")
        .Method("ContainsKey", contains, "key")
        .Method("Remove", remove, "key")
        .Method("Clear", [](Map& map) { map.entries.clear(); });
}

}  // namespace tamrel

/*
 * Keeps the preferences in memory and rewrites the whole file for each change. Reads go through
 * `Get` and edits through `Change`, both under one mutex. The file is replaced first and the map
 * in memory second, so memory never runs ahead of the disk.
 */
#include "engine/io/preferences.h"

#include "base/file.h"
#include "base/log.h"

namespace tamrel {

Preferences::Preferences(std::string path) : path(std::move(path)) {
    if (!FileExists(this->path)) return;
    try {
        values = ReadPreferenceFile(ReadFile(this->path));
    } catch (const std::exception& failure) {
        LogWarning("{}: {}; starting without preferences", this->path, failure.what());
    }
}

template <class Value>
Value Preferences::Get(std::string_view key, Value fallback) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    // `get_if` gives null when the key holds the other kind, so an integer read as a text yields
    // the fallback.
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : fallback;
}

// Edits a copy and adopts it only after the commit, so an exception on the way leaves `values` as
// it was. The mutex is held during the disk work, so readers wait for it.
template <class Edit>
void Preferences::Change(Edit edit) {
    const std::lock_guard lock(mutex);
    PreferenceValues changed = values;
    edit(changed);
    // An edit without effect, such as removing a missing key, does not touch the disk.
    if (changed == values) return;
    FileReplacement file(path);
    file.Append(WritePreferenceFile(changed));
    file.Sync();
    file.Commit();
    values = std::move(changed);
}

bool Preferences::Has(std::string_view key) const {
    const std::lock_guard lock(mutex);
    return values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    return Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Change([&](PreferenceValues& all) { all[std::string(key)] = std::string(value); });
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Change([&](PreferenceValues& all) { all[std::string(key)] = value; });
}

void Preferences::Remove(std::string_view key) {
    Change([&](PreferenceValues& all) { all.erase(std::string(key)); });
}

void Preferences::Clear() {
    Change([](PreferenceValues& all) { all.clear(); });
}

}  // namespace tamrel

#pragma once

#include <mutex>

#include "formats/preference_file.h"

namespace tamrel {

/// Texts and integers by key, kept between runs. Every change is on disk when the call returns, or else it fails and
/// changes nothing; a kill in mid-write leaves the earlier state. Any thread may use it.
class Preferences {
public:
    /// A missing file is an empty store. So is a damaged one, with a warning.
    explicit Preferences(std::string path);

    bool Has(std::string_view key) const;

    /// A key that is missing, or holds the other kind of value, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void Remove(std::string_view key);
    void Clear();

private:
    template <class Value>
    Value Get(std::string_view key, Value fallback) const;

    template <class Edit>
    void Change(Edit edit);

    const std::string path;
    mutable std::mutex mutex;
    PreferenceValues values;
};

}  // namespace tamrel

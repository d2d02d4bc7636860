#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/asset_source.h"

namespace tamrel {

using Json = nlohmann::ordered_json;

/// Parses JSON, in which comments are allowed. Fails on a syntax error or on absurd nesting.
Json ParseJson(ByteView text);

/// Turns JSON into the values of registered settings.
class SettingsReader {
public:
    /// Finds what a reference that does not start with "@" stands for.
    using FindInFile = FunctionRef<Object&(std::string_view reference, const TypeInfo& type)>;

    SettingsReader(AssetLinks& assets, FindInFile findInFile) : assets(assets), findInFile(findInFile) {}

    void ReadSettings(const Json& settings, const TypeInfo& type, void* owner) const;
    void ReadValue(const Json& json, ValueRef value) const;

private:
    bool TryRead(const Json& json, const ValueType& type, void* value) const;
    bool ReadInstance(const Json& json, const ValueType& type, void* value) const;
    bool ReadList(const Json& json, const ValueType& type, void* value) const;

    AssetLinks& assets;
    FindInFile findInFile;
};

}  // namespace tamrel

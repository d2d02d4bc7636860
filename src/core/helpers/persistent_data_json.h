#pragma once

#include "base/text.h"
#include "engine/object/reflected.h"

namespace tamrel {

/// Texts that scripts keep across soft restarts. They are in memory only.
class PersistentDataJson : public Shared {
public:
    static PersistentDataJson& Instance();

    void SetData(const std::string& key, std::string value) { dataDic[key] = std::move(value); }
    void RemoveData(const std::string& key) { dataDic.erase(key); }

    /// Empty for a key that is absent.
    std::string ReadData(std::string_view key) const;

private:
    TextMap<std::string> dataDic;
};

}  // namespace tamrel

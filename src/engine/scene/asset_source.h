#pragma once

#include "base/bytes.h"
#include "base/error.h"
#include "engine/object/describe.h"

namespace tamrel {

/// Finds the assets that a file refers to.
class AssetLinks {
public:
    /// "@name" is an asset of the same bundle, or else a built-in resource; "@path#name" one of the loaded bundle with
    /// that path. Fails when there is no such asset of this class.
    virtual Object& Resolve(std::string_view reference, const TypeInfo& type) = 0;

    template <class T>
    T& Resolve(std::string_view reference) {
        return static_cast<T&>(Resolve(reference, kValueType<T*>.Registered()));
    }

protected:
    ~AssetLinks() = default;
};

/// What an asset loader is given. The caller names the asset, owns it, and puts the file in front of any failure.
struct AssetSource {
    std::string_view name;    ///< "icons/sword"
    std::string_view format;  ///< "png", "material.json"
    ByteView bytes;           ///< Valid during the load only.
    AssetLinks& links;

    /// The same bytes as another class, as a sprite needs its picture as a texture.
    template <class T>
    T& As() const {
        return links.Resolve<T>(fmt::format("@{}", name));
    }
};

}  // namespace tamrel

#pragma once

#include "engine/assets/asset_store.h"

namespace tamrel {

/// The files of the assets/ folder, which are compiled into the program.
AssetStore& BuiltInResources();

/// A built-in resource that the program cannot do without.
template <class T>
T& BuiltIn(std::string_view path) {
    return static_cast<AssetLinks&>(BuiltInResources()).Resolve<T>(path);
}

/// Finds a scene in the loaded bundles, newest first, or else among the built-in resources.
Scenes::Trees ReadNamedScene(std::string_view name);

}  // namespace tamrel

#pragma once

#include <span>

#include "base/embedded_file.h"
#include "engine/assets/asset_store.h"

namespace tamrel {

/// The files of the assets/ folder, which are compiled into the program.
std::span<const EmbeddedFile> BuiltInFiles();

/// The same files as assets.
AssetStore& BuiltInResources();

/// A built-in resource that the program cannot do without.
template <class T>
T& BuiltIn(std::string_view path) {
    return static_cast<AssetLinks&>(BuiltInResources()).Resolve<T>(path);
}

/// Finds a scene in the loaded bundles, newest first, or else among the built-in resources.
Scenes::Trees ReadNamedScene(std::string_view name);

}  // namespace tamrel

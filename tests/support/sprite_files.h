#pragma once

#include <map>

#include "base/geometry.h"
#include "formats/picture.h"

namespace tamrel {

struct TestFrame {
    Picture picture;
    Vector2 offset{};
};

/// Whether a model's bundle says which part of each frame shows, as the packer's do, or lacks it, as older ones do.
enum class VisibleTable { Written, Missing };

/// Writes the bundle of a 2D model, with these frames for each animation. `path` is as in "role/hero", and `folder` is
/// usually `Config::PlatformFolder()`.
void WriteFrameModel(const std::string& folder, std::string_view path,
                     const std::map<std::string, std::vector<TestFrame>>& animations,
                     VisibleTable table = VisibleTable::Written);

/// Writes a texture pack ("Tiles0", "SmTiles1", "Objects2") as a client that has fetched all of it holds it.
void WriteLocalPack(const std::string& folder, std::string_view name, const std::map<int, TestFrame>& entries);

}  // namespace tamrel

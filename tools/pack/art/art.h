#pragma once

#include "pack/content.h"

namespace tamrel {

// Each adds what it makes of one folder of the source tree to `resources`. docs/content.md describes the folders.
void PackFrameModels(const std::string& folder, FileSet& resources);
void PackTiles(const std::string& folder, FileSet& resources);
void PackAtlases(const std::string& folder, FileSet& resources);
void PackAudio(const std::string& folder, FileSet& resources);

}  // namespace tamrel

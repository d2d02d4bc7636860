#pragma once

#include "engine/scene/asset_source.h"
#include "engine/scene/scenes.h"

namespace tamrel {

// docs/content.md describes the format. On a failure nothing is left of what had been built.

/// Reads one object with its children, as a template.
SceneObject& ReadTemplate(const AssetSource& source);

/// Reads the trees of a scene file, as templates.
Scenes::Trees ReadSceneTrees(const AssetSource& source);

}  // namespace tamrel

#pragma once

#include "engine/render/shader.h"

namespace tamrel {

/// The shader of this name from its bundle under "shader/", so that a game can replace it. Without the bundle, the
/// built-in copy.
Shader& LoadPipelineShader(const std::string& name);

}  // namespace tamrel

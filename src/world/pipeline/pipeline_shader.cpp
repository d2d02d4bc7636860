#include "world/pipeline/pipeline_shader.h"

#include "resources/pools/engine_pool_mgr.h"

namespace tamrel {

Shader& LoadPipelineShader(const std::string& name) {
    // The bundle manager has logged the one line that a missing bundle deserves.
    Shader* shader = EnginePoolMgr::LoadSync<Shader>("shader/" + name, name);
    return shader ? *shader : Shader::Require("Tamrel/" + name);
}

}  // namespace tamrel

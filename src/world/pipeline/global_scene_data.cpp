/*
 * The settings that wake replace whichever ones the renderer used before.
 */
#include "world/pipeline/global_scene_data.h"

#include "world/pipeline/cb_renderer.h"

namespace tamrel {

void GlobalSceneData::Awake() {
    CB_Renderer::globalSceneData = this;
}

}  // namespace tamrel

/*
 * Declares the one call that makes the pipeline's types known.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterPipelineTypes(Registry& types);

}  // namespace tamrel

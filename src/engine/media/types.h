/*
 * Declares the single entry point that registers the media types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterMediaTypes(Registry& types);

}  // namespace tamrel

/*
 * Declares the call that registers the adapter widgets, with `Registry` merely forward declared to
 * keep the type builder out of includers.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterAdapterTypes(Registry& types);

}  // namespace tamrel

/*
 * Offers one call that registers the developer tools' types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterDevToolTypes(Registry& types);

}  // namespace tamrel

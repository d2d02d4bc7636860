/*
 * Declares the registration of the link's types, with Registry only forward-declared.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterLinkTypes(Registry& types);

}  // namespace tamrel

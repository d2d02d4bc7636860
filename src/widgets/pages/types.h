/*
 * Declares the one function that registers the paging widgets' types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterPageTypes(Registry& types);

}  // namespace tamrel

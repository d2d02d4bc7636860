#pragma once

#include <string>

namespace tamrel {

class Registry;

/// Every class, member and setting, as a page of Markdown.
std::string WriteReferencePage(const Registry& types);

/// What scripts see, as annotations for Lua editors.
std::string WriteEditorStubs(const Registry& types);

}  // namespace tamrel

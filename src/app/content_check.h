#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/function_ref.h"

namespace tamrel {

/// Names the source file of a resource file ("luabyte/Mgr/GameApp.lua.bytes", "") or of an entry of a bundle file
/// ("ui/hello.tamrel", "Hello.json"): the name that a mistake in it is reported under.
using SourceOf = FunctionRef<std::string(std::string_view resource, std::string_view entry)>;

/// Reads every template and scene of the bundles and compiles every script, with the client's own readers and Lua
/// machine, and gives each mistake in the client's words, led by its source file instead of the client's name for it.
/// `resources` are by their paths in the client's platform folder.
std::vector<std::string> CheckContent(const std::map<std::string, Bytes>& resources, SourceOf sourceOf);

}  // namespace tamrel

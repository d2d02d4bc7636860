#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamrel {

/// The only way in which a name from outside (a server, a script, an archive) becomes a path: `root` + "/" + `name`.
/// Leading slashes of the name are ignored. Gives nothing for a name that is empty, holds a zero byte or has ".."
/// as one of its steps, with either kind of slash.
std::optional<std::string> TryPathUnder(std::string_view root, std::string_view name);

/// As `TryPathUnder`, but a refused name is an error.
std::string PathUnder(std::string_view root, std::string_view name);

/// "a/b/c.txt" has the folder "a/b", the file name "c.txt" and the stem "c".
std::string_view FolderOf(std::string_view path);
std::string_view FileNameOf(std::string_view path);
std::string_view StemOf(std::string_view path);

}  // namespace tamrel

/*
 * Joins outside names to a root after checking them, and cuts paths apart as views into the
 * caller's text.
 */
#include "base/path.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace tamrel {
namespace {

bool StepsUp(std::string name) {
    // Backslashes count as separators too, so "a\..\b" is refused, while "a..b" passes as an
    // ordinary name.
    std::ranges::replace(name, '\\', '/');
    return std::ranges::count(Split(name, '/'), "..") > 0;
}

}  // namespace

std::optional<std::string> TryPathUnder(std::string_view root, std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    if (name.empty() || name.find('\0') != name.npos || StepsUp(std::string(name))) return std::nullopt;
    return fmt::format("{}{}{}", root, root.ends_with('/') ? "" : "/", name);
}

std::string PathUnder(std::string_view root, std::string_view name) {
    auto path = TryPathUnder(root, name);
    if (!path) throw Error("the name \"{}\" does not lead to a file inside {}", name, root);
    return std::move(*path);
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

std::string_view FileNameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view StemOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // Only the last extension goes: "a.tar.gz" gives "a.tar", and a name without a dot stays
    // whole.
    return name.substr(0, name.rfind('.'));
}

}  // namespace tamrel

#include "pack/settings.h"

#include <algorithm>

#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/file.h"

namespace tamrel {
namespace {

PackSettings Parse(const Bytes& text) {
    nlohmann::json left = nlohmann::json::parse(text, nullptr, true, true);
    if (!left.is_object()) throw Error("expected an object of settings");
    const auto take = [&](const char* name, auto& target) {
        if (left.contains(name)) Within(name, [&] { left[name].get_to(target); });
        left.erase(name);
    };
    PackSettings settings;
    take("url", settings.url);
    take("version", settings.version);
    take("libraryVersion", settings.libraryVersion);
    take("appVersion", settings.appVersion);
    take("onDemand", settings.onDemand);
    take("packaged", settings.packaged);
    take("config", settings.config);
    if (!left.empty()) throw Error("there is no setting \"{}\"", left.begin().key());
    if (settings.version < 1) throw Error("version: expected at least 1, got {}", settings.version);
    return settings;
}

}  // namespace

PackSettings PackSettings::Read(const std::string& path) {
    return FileExists(path) ? Within(path, [&] { return Parse(ReadFile(path)); }) : PackSettings();
}

bool MatchesAny(const PackSettings::Patterns& patterns, const std::string& path) {
    return std::ranges::any_of(patterns, [&](const auto& one) { return fnmatch(one.c_str(), path.c_str(), 0) == 0; });
}

}  // namespace tamrel

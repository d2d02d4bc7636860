/*
 * Finds mistakes in packed content by loading it and noting what throws. Scripts are compiled
 * first, each by itself; then the bundles are read into a Runtime, and their templates and scenes
 * are loaded one at a time. Each load has its own catch, so one bad file does not hide the
 * mistakes in the next, and all of them are added to the one list that CheckContent returns.
 */
#include "app/content_check.h"

#include "app/wiring.h"
#include "base/error.h"
#include "engine/assets/bundle.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_machine.h"
#include "formats/bundle_file.h"

namespace tamrel {
namespace {

using Resources = std::map<std::string, Bytes>;

void CheckScripts(const Resources& resources, SourceOf sourceOf, std::vector<std::string>& mistakes) {
    const LuaMachine lua({});
    for (const auto& [path, bytes] : resources) {
        if (!path.starts_with("luabyte/")) continue;
        try {
            // The script gets its source name here, so the failure's text is taken as it is,
            // without InSource.
            lua.Load(bytes, sourceOf(path, ""));
        } catch (const std::exception& failure) {
            mistakes.emplace_back(failure.what());
        }
    }
}

/// The client names an entry's file in front of its mistakes; the packer's user knows the source file instead.
std::string InSource(std::string_view mistake, std::string_view clientName, std::string_view source) {
    // "a.json: no such type" with the client name "a.json" and the source "ui/a.json" gives
    // "ui/a.json: no such type". A mistake without that prefix is kept whole behind the source.
    const std::string prefix = fmt::format("{}: ", clientName);
    if (mistake.starts_with(prefix)) mistake.remove_prefix(prefix.size());
    return fmt::format("{}: {}", source, mistake);
}

/// Loads every bundle first, so that a template may refer to an asset of any of them.
std::vector<std::pair<std::string, Bundle*>> LoadBundles(const Resources& resources,
                                                         std::vector<std::string>& mistakes) {
    std::vector<std::pair<std::string, Bundle*>> bundles;
    for (const auto& [path, bytes] : resources) {
        if (!path.ends_with(kBundleExtension)) continue;
        try {
            bundles.emplace_back(path, &Bundle::Read(bytes));
        } catch (const std::exception& failure) {
            // A bundle that cannot be read is left out of the result, so its entries are not
            // checked.
            mistakes.push_back(fmt::format("{}: {}", path, failure.what()));
        }
    }
    return bundles;
}

void CheckEntry(AssetStore& assets, const BundleEntry& entry, const std::string& source,
                std::vector<std::string>& mistakes) {
    try {
        // Entries of other formats are passed over. What is loaded here is not used; the load is
        // done for its exceptions.
        if (EqualsIgnoringCase(entry.format, "json"))
            assets.Load<SceneObject>(fmt::format("{}.{}", entry.name, entry.format));
        else if (EqualsIgnoringCase(entry.format, "scene.json"))
            assets.ReadScene(entry.name);
    } catch (const std::exception& failure) {
        mistakes.push_back(InSource(failure.what(), assets.FileOf(entry), source));
    }
}

void CheckTemplates(const Resources& resources, SourceOf sourceOf, std::vector<std::string>& mistakes) {
    // The runtime stays alive until the last entry is checked, and it knows the types before the
    // first bundle is read.
    Runtime runtime({});
    RegisterFrameworkTypes(runtime.engine.Types());
    for (const auto& [path, bundle] : LoadBundles(resources, mistakes)) {
        AssetStore& assets = bundle->Assets();
        for (const BundleEntry& entry : assets.Entries()) {
            const std::string file = fmt::format("{}.{}", entry.name, entry.format);
            CheckEntry(assets, entry, sourceOf(path, file), mistakes);
        }
    }
}

}  // namespace

std::vector<std::string> CheckContent(const Resources& resources, SourceOf sourceOf) {
    std::vector<std::string> mistakes;
    CheckScripts(resources, sourceOf, mistakes);
    CheckTemplates(resources, sourceOf, mistakes);
    return mistakes;
}

}  // namespace tamrel

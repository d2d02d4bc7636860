/*
 * Wraps the files compiled into the program in an AssetStore, and finds scenes by name across
 * bundles and that store.
 */
#include "engine/assets/built_in.h"

#include "base/embedded_file.h"
#include "engine/assets/bundle.h"
#include "engine/scene/engine.h"

namespace tamrel {

namespace {

std::vector<BundleEntry> BuiltInEntries() {
    std::vector<BundleEntry> entries;
    for (const EmbeddedFile& file : BuiltInFiles()) entries.push_back(EntryOfFile(file.path, file.bytes));
    return entries;
}

struct BuiltInStore {
    AssetStore store{"built-in ", BuiltInEntries()};
};

}  // namespace

AssetStore& BuiltInResources() {
    return Service<BuiltInStore>().store;
}

Scenes::Trees ReadNamedScene(std::string_view name) {
    // A bundle without the scene is passed over, but a malformed scene throws and ends the search.
    for (Bundle* bundle : Bundle::All())
        if (auto trees = bundle->Assets().ReadScene(name)) return std::move(*trees);
    if (auto trees = BuiltInResources().ReadScene(name)) return std::move(*trees);
    throw Error("there is no scene \"{}\"", name);
}

}  // namespace tamrel

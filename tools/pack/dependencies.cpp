/*
 * Works out which bundles must be loaded for each bundle by reading the packed bundles back.
 * ReferencesOf finds the direct needs of one bundle, which gives a graph; Visit then walks that
 * graph from each bundle in turn. The graph must be complete before the first walk, because a name
 * that is not in it is taken for ordinary text.
 */
#include "pack/dependencies.h"

#include <set>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "formats/bundle_file.h"
#include "formats/dependency_table.h"

namespace tamrel {
namespace {

using Names = std::set<std::string>;
using Graph = std::map<std::string, Names>;

void CollectReferences(ByteView json, Names& bundles) {
    const auto look = [&](int, nlohmann::json::parse_event_t event, const nlohmann::json& value) {
        // Field names arrive as another kind of event, so only string values are looked at.
        // Returning true keeps the parser going with the value in place.
        if (event != nlohmann::json::parse_event_t::value || !value.is_string()) return true;
        const auto& text = value.get_ref<const std::string&>();
        // In "@ui/bag#icon" the hash is at 7, so the six characters from 1 on give "ui/bag".
        if (const size_t hash = text.find('#'); text.starts_with('@') && hash != text.npos)
            bundles.insert(NormalBundlePath(text.substr(1, hash - 1)) + std::string(kBundleExtension));
        return true;
    };
    // Parsed for the sake of the callback alone. Broken JSON does not throw here; the references
    // met before the break stay in the set.
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(json, look, false, true);
}

/// A sprite that only names its atlas has a picture for as long as that atlas is loaded.
void CollectAtlas(ByteView spriteJson, Names& bundles) {
    const auto sprite = nlohmann::json::parse(spriteJson, nullptr, false, true);
    // Also the way out for broken JSON, since a discarded value contains nothing.
    if (!sprite.contains("atlas")) return;
    const std::string path = NormalBundlePath("texture/atlas/" + sprite["atlas"].get<std::string>());
    bundles.insert(path + std::string(kBundleExtension));
}

Names ReferencesOf(ByteView bundle) {
    const size_t split = std::min(BundleFile::kHeaderSize, bundle.size());
    Names bundles;
    for (const BundleEntry& entry : BundleFile::Read(bundle.substr(0, split), bundle.substr(split)).entries) {
        const std::string format = ToLower(entry.format);
        // A "sprite.json" entry passes both tests, so its "@" references count as well as its
        // atlas.
        if (format.ends_with("json")) CollectReferences(entry.bytes, bundles);
        if (format == "sprite.json") CollectAtlas(entry.bytes, bundles);
    }
    return bundles;
}

/// A name that is no bundle is passed over: a label's text may look like a reference.
void Visit(const Graph& graph, const std::string& bundle, Names& seen, std::vector<std::string>& order) {
    for (const std::string& needed : graph.at(bundle)) {
        // Marked as seen before the descent, which ends cycles. If A and B need each other, the
        // walk from A lists B alone, because `seen` starts out with A.
        if (!graph.contains(needed) || !seen.insert(needed).second) continue;
        Visit(graph, needed, seen, order);
        // Added after its own needs: if A needs B and B needs C, the order for A is C, B.
        order.push_back(needed);
    }
}

}  // namespace

Bytes DependencyTableOf(const FileSet& resources) {
    Graph graph;
    for (const auto& [name, bytes] : resources)
        if (name.ends_with(kBundleExtension))
            graph[name] = Within(name, [&bytes = bytes] { return ReferencesOf(bytes); });

    std::map<std::string, std::vector<std::string>> table;
    for (const auto& [name, references] : graph) {
        Names seen{name};
        std::vector<std::string> order;
        Visit(graph, name, seen, order);
        // A bundle that needs no other gets no row in the table.
        if (!order.empty()) table[name] = std::move(order);
    }
    return WriteDependencyTable(table);
}

}  // namespace tamrel

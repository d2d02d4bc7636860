/*
 * Registers data assets, load requests, bundles and the static `BuiltIn` under the names that
 * scripts use. Short lambdas stand between scripts and the C++ functions wherever an argument may
 * be left out. An absent offset becomes 0, and an absent type becomes `Object`.
 */
#include "engine/assets/types.h"

#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_asset.h"
#include "engine/object/type_builder.h"

namespace tamrel {
namespace {

using Offset = std::optional<uint64_t>;
using Class = std::optional<const TypeInfo*>;

const TypeInfo& OrAny(Class type) {
    // With `Object` as the type, a load by name alone does not ask for a narrower type.
    return *type.value_or(registeredType<Object>);
}

DataAsset& LoadData(const AssetSource& source) {
    auto& data = Create<DataAsset>();
    data.bytes = source.bytes;
    return data;
}

}  // namespace

void RegisterAssetTypes(Registry& types) {
    types.Class<DataAsset>("DataAsset")
        .LoadsFrom<&LoadData>({"bytes", "txt", "csv", "xml", "pb", "data.json", "lua.bytes", ""})
        .Property("bytes", &DataAsset::bytes, Scripts::ReadOnly);
    // Reading `result` is more than a look: the getter is `Result`, which runs a load that is
    // still pending at once. A script that wants to wait must check `isDone` or use `OnDone`.
    types.Class<LoadRequest>("LoadRequest")
        .Property("isDone", &LoadRequest::Done)
        .Property("result", &LoadRequest::Result)
        .Method("OnDone", &LoadRequest::OnDone, "handler");
    types.Class<Bundle>("Bundle")
        .Function(
            "Load",
            [](const std::string& file, Offset offset) -> auto& { return Bundle::Load(file, offset.value_or(0)); },
            "file", "offset")
        .Function(
            "LoadAsync",
            [](std::string file, Offset offset) { return Bundle::LoadAsync(std::move(file), offset.value_or(0)); },
            "file", "offset")
        .Property("assetNames", &Bundle::AssetNames)
        .Method(
            "LoadAsset",
            [](Bundle& bundle, std::string_view name, Class type) { return bundle.Assets().Load(name, OrAny(type)); },
            "name", "type")
        .Method(
            "LoadAssetAsync",
            [](Bundle& bundle, std::string name, Class type) {
                // The name arrives as a string of its own and is moved on, while the immediate
                // `LoadAsset` makes do with a view.
                return bundle.LoadAssetAsync(std::move(name), OrAny(type));
            },
            "name", "type")
        .Method("Unload", &Bundle::Unload, "withLoadedObjects");
    types.Static("BuiltIn").Function(
        "Load", [](std::string_view path, Class type) { return BuiltInResources().Load(path, OrAny(type)); }, "path",
        "type");
}

}  // namespace tamrel

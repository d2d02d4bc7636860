/*
 * Builds trees of scene objects from JSON in two passes. AddTree creates the objects with their
 * components and notes in `unread` where the settings of each component are. Finish then reads
 * those settings, and resolves references by path and class among the finished trees. It also
 * hands the trees over, so every AddTree has to come before it. A template is one such tree, and a
 * scene is a list of them.
 */
#include "engine/scene/template_reader.h"

#include <nlohmann/json.hpp>

#include "base/nearest_name.h"
#include "engine/object/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/settings_reader.h"

namespace tamrel {
namespace {

// Most fields are optional, so without this check a misspelt one would simply be ignored.
void RequireOnly(const Json& json, std::initializer_list<std::string_view> keys) {
    if (!json.is_object()) throw Error("expected a JSON object, got {}", json.type_name());
    for (const auto& [key, value] : json.items())
        if (std::ranges::find(keys, key) == keys.end())
            throw Error("there is no field \"{}\"{}", key, DidYouMean(key, keys));
}

std::vector<std::string_view> ComponentNames() {
    std::vector<std::string_view> names;
    // The registry also holds types that cannot be made as components, and suggesting those would
    // mislead.
    for (const auto& type : Registry::Current().All())
        if (type->createComponent) names.push_back(type->name);
    return names;
}

std::string WithArticle(std::string_view noun) {
    const bool vowel = !noun.empty() && std::string_view("AEIOUaeiou").find(noun.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", noun);
}

/// The field, or an empty one when it is left out.
const Json& Field(const Json& json, const char* key, const Json& empty) {
    const auto found = json.find(key);
    if (found == json.end()) return empty;
    // The default also sets the kind that is asked for. The parser stores 5 as an unsigned number
    // but kZero is a signed one, so two integers match even when their exact types differ.
    if (found->type() != empty.type() && !(found->is_number_integer() && empty.is_number_integer()))
        throw Error("\"{}\" must be of the kind {}, got {}", key, empty.type_name(), found->type_name());
    return *found;
}

// Field returns references to these, so they must outlive every call.
const Json kNoList = Json::array(), kNoMap = Json::object(), kNoName = "", kTrue = true, kZero = 0;

/// Builds every object and component first and reads the settings afterwards, so that any can refer to any other.
class TreeBuilder {
public:
    explicit TreeBuilder(AssetLinks& assets) : assets(assets) {}

    // `trees` owns the root from the start, so an error during Build leaves no tree without an
    // owner.
    void AddTree(const Json& json) { Build(json, *trees.emplace_back(SceneObject::NewTemplate(""))); }

    Scenes::Trees Finish() {
        for (const auto& [component, settings] : unread) {
            SceneObject& object = component->Owner();
            // Paths are taken from the object that holds the component, so the search needs to
            // know which one is being read.
            const auto find = [&](std::string_view path, const TypeInfo& type) -> Object& {
                return Find(object, path, type);
            };
            const SettingsReader reader(assets, find);
            In(object, [&, component = component, settings = settings] {
                // ReadSettings takes a void pointer, which forgets the type, so the cast fixes
                // which base the address stands for.
                reader.ReadSettings(*settings, *component->Type(), static_cast<Reflected*>(component));
            });
        }
        return std::move(trees);
    }

private:
    static void In(const SceneObject& object, FunctionRef<void()> work) {
        try {
            work();
        } catch (const std::exception& failure) {
            // The path is asked for only after the failure, so it shows the name that BuildOwn has
            // read by then.
            throw Error("object \"{}\": {}", object.Path(), failure.what());
        }
    }

    void Build(const Json& json, SceneObject& object) {
        // The children are built outside this call, so an error names the object it happened in
        // and not all those above it as well.
        In(object, [&] { BuildOwn(json, object); });
        for (const Json& child : Field(json, "children", kNoList))
            Build(child, SceneObject::New("", &object.GetTransform()));
    }

    void BuildOwn(const Json& json, SceneObject& object) {
        // The name comes first so that later errors can show it. Field finds nothing in JSON that
        // is not an object, which leaves the refusal to RequireOnly.
        object.name = Field(json, "name", kNoName);
        RequireOnly(json, {"name", "active", "layer", "components", "children"});
        // Only checks the kind, while an error would still name this object; Build reads the
        // children later.
        Field(json, "children", kNoList);
        object.SetActive(Field(json, "active", kTrue));
        // Clamped before the cast, so that a layer of 5000000000 arrives as INT_MAX instead of
        // wrapping round.
        object.SetLayer(static_cast<int>(std::clamp<int64_t>(Field(json, "layer", kZero), INT_MIN, INT_MAX)));
        for (const auto& [className, settings] : Field(json, "components", kNoMap).items()) {
            const TypeInfo* type = Registry::Current().Find(className);
            if (!type) throw Error("there is no class \"{}\"{}", className, DidYouMean(className, ComponentNames()));
            // An array adds one component of the class for each element, so two elements give two
            // and an empty array gives none.
            if (!settings.is_array())
                unread.emplace_back(&object.AddComponent(*type), &settings);
            else
                for (const Json& each : settings) unread.emplace_back(&object.AddComponent(*type), &each);
        }
    }

    SceneObject* FindObject(const SceneObject& from, std::string_view path) const {
        const SceneObject* start = &from;
        if (path.starts_with('/')) {
            // For "/Room/Door" the slash is found at 5, the root name is "Room", and "/Door" is
            // left for the search below it. For "/Room" no second slash is found, and substr stops
            // at the end of the text.
            const std::string_view rootName = path.substr(1, path.find('/', 1) - 1);
            // When several roots share a name, the first one is taken.
            const auto root = std::ranges::find(
                trees, rootName, [](const auto& tree) -> auto& { return tree->name; });
            if (root == trees.end()) return nullptr;
            start = *root;
            path.remove_prefix(1 + rootName.size());
        }
        const Transform* found = start->GetTransform().Find(path);
        return found ? &found->Owner() : nullptr;
    }

    Object& Find(const SceneObject& from, std::string_view reference, const TypeInfo& wanted) const {
        // Splits at the last colon: "Arm/Hand:Light" is the path "Arm/Hand" and the class "Light".
        // Without a colon the whole reference is the path.
        const size_t colon = reference.rfind(':');
        const std::string_view path = reference.substr(0, colon);
        SceneObject* object = FindObject(from, path);
        if (!object) {
            // The suggestions are only views, so the strings have to stay in a local while the
            // message is made.
            const std::vector<std::string> paths = PathsFrom(from, path);
            throw Error("there is no object \"{}\"{}", path, DidYouMean(path, {paths.begin(), paths.end()}));
        }
        if (colon == reference.npos && object->Type()->IsA(wanted)) return *object;

        // Without a class in the reference, the type of the setting itself says which component to
        // look for.
        const std::string_view className = colon == reference.npos ? wanted.name : reference.substr(colon + 1);
        const TypeInfo* named = Registry::Current().Find(className);
        if (!named) throw Error("there is no class \"{}\"{}", className, DidYouMean(className, ComponentNames()));
        // The component must fit both the class that was named and the type of the setting; the
        // first that does is taken.
        for (Component* component : object->Components())
            if (component->Type()->IsA(*named) && component->Type()->IsA(wanted)) return *component;
        throw Error("\"{}\" has no {}{}", object->Path(), className,
                    named->IsA(wanted) ? "" : " that is " + WithArticle(wanted.name));
    }

    /// Every path that a reference like this one could have meant: from the same start, to any object below it.
    std::vector<std::string> PathsFrom(const SceneObject& from, std::string_view path) const {
        std::vector<std::string> paths;
        if (!path.starts_with('/'))
            AddPaths(from.GetTransform(), "", paths);
        else
            for (const auto& tree : trees) AddPaths(tree->GetTransform(), "/" + tree->name, paths);
        return paths;
    }

    static void AddPaths(const Transform& below, const std::string& prefix, std::vector<std::string>& paths) {
        for (int index = 0; index < below.ChildCount(); ++index) {
            const Transform& child = below.Child(index);
            // Below "/Room" the child Door gives "/Room/Door"; with an empty prefix it gives just
            // "Door".
            const std::string path = prefix.empty() ? child.Owner().name : prefix + "/" + child.Owner().name;
            paths.push_back(path);
            AddPaths(child, path, paths);
        }
    }

    AssetLinks& assets;
    Scenes::Trees trees;
    // The pointers lead into the JSON given to AddTree, which must therefore live until Finish has
    // run.
    std::vector<std::pair<Component*, const Json*>> unread;
};

}  // namespace

SceneObject& ReadTemplate(const AssetSource& source) {
    const Json json = ParseJson(source.bytes);
    TreeBuilder builder(source.links);
    builder.AddTree(json);
    // The vector that Finish returns ends with this statement, so Release has to take the tree out
    // of it and leave it to the caller.
    return *builder.Finish().front().Release();
}

Scenes::Trees ReadSceneTrees(const AssetSource& source) {
    const Json json = ParseJson(source.bytes);
    RequireOnly(json, {"objects"});
    TreeBuilder builder(source.links);
    for (const Json& tree : Field(json, "objects", kNoList)) builder.AddTree(tree);
    return builder.Finish();
}

}  // namespace tamrel

/*
 * Turns a glTF model into a list of assets, ending with a JSON template that refers to the others
 * by "@" and their names. A first walk over the scene gives each node a unique path, and has to
 * finish before the second, because bones and animation tracks may point to nodes anywhere in the
 * tree. The second walk builds the objects and adds meshes, materials and pictures when they are
 * first met; maps from glTF numbers to references let later uses share them. Clips come next, and
 * the amendments are laid over the template just before it is written.
 */
#include "pack/model/model_import.h"

#include <map>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "formats/animation_clip_file.h"
#include "pack/model/gltf_mesh.h"

namespace tamrel {
namespace {

using Json = nlohmann::ordered_json;
using Property = AnimationTrack::Property;

// Bounds the recursion over nodes. The scene's roots are at depth 1, so depth 100 still passes and
// 101 throws.
constexpr int kDeepestNode = 100;

/// Hands out names that can stand in a path and that differ from each other, whatever their case.
class Names {
public:
    // Compares in lower case but returns the wanted spelling: "Arm", "arm", "Arm" come out as
    // "Arm", "arm2", "Arm3". The number rises until a name is free, so a node that is itself
    // called "arm2" causes no clash.
    std::string Claim(std::string wanted, std::string_view kind) {
        std::ranges::replace_if(
            wanted, [](char c) { return std::string_view("/:@#").find(c) != std::string_view::npos; }, '_');
        if (wanted.empty() || wanted == "." || wanted == "..") wanted = kind;
        std::string name = wanted;
        for (int copy = 2; !taken.insert(ToLower(name)).second; ++copy) name = fmt::format("{}{}", wanted, copy);
        return name;
    }

private:
    std::set<std::string> taken;
};

Json ToJson(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Numbers that are missing keep their default, so an empty list, which stands for a property the
// file leaves out, gives `vector` unchanged.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 vector) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

Json TransformOf(const tinygltf::Node& node) {
    Vector4 position = VectorOr(node.translation, {}), turn = VectorOr(node.rotation, {0, 0, 0, 1});
    Vector3 scale = VectorOr(node.scale, Vector4(1));
    // A matrix replaces translation, rotation and scale together. Its fourth column is the
    // position, and the lengths of the other three are the scale.
    if (node.matrix.size() == 16) {
        const Matrix4 matrix(glm::make_mat4(node.matrix.data()));
        position = matrix[3];
        scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
        // A negative determinant means that the matrix mirrors, which no rotation can express.
        // Negating all three scales moves the mirroring there: a diagonal of (-2, 2, 2) gives the
        // scale (-2, -2, -2) and the axes (1, 0, 0), (0, -1, 0), (0, 0, -1), a half turn about x.
        if (glm::determinant(matrix) < 0) scale = -scale;
        // Multiplying by the scale only carries over its sign, as the length is normalized away.
        const auto axis = [&](int i) { return Normalized(Vector3(matrix[i]) * scale[i]); };
        const Quaternion rotation = glm::quat_cast(glm::mat3(axis(0), axis(1), axis(2)));
        turn = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    // Mirroring x reverses turns about y and z and keeps those about x. The scale runs along the
    // axes, so mirroring leaves it alone.
    turn *= kMirrorRotation;
    return {{"localPosition", ToJson(position * kMirrorPoint)},
            {"localEulerAngles", ToJson(ToEuler({turn.w, turn.x, turn.y, turn.z}))},
            {"localScale", ToJson(scale)}};
}

/// Settings replace those of the same name, and children are matched by theirs.
void Amend(Json& object, const Json& amendments) {
    for (const auto& [key, value] : amendments.items()) {
        if (key != "children") {
            // Objects merge in depth, while arrays and plain values are replaced whole. A null
            // inside an object removes that member, but a null directly under `key` stays as the
            // value.
            object[key].merge_patch(value);
            continue;
        }
        Json& children = object[key];
        for (const Json& child : value) {
            const auto sameName = [&](const Json& own) { return own.value("name", "") == child.value("name", ""); };
            // A child that matches none is appended and can be matched in turn, so two new
            // children of one name end up as one.
            if (const auto found = std::find_if(children.begin(), children.end(), sameName); found != children.end())
                Amend(*found, child);
            else
                children.push_back(child);
        }
    }
}

// Serves a single import: Import can only be called on an rvalue and moves the assets out. It
// holds references into the document, which has to outlive it.
class Importer {
public:
    Importer(std::string_view name, const GltfDocument& document)
        : name(name), document(document), model(document.Model()) {}

    std::vector<ImportedAsset> Import(std::string_view amendments) && {
        // The default scene is -1 when the file names none, and then scene 0 is used.
        const std::vector<int>& roots = Numbered(model.scenes, std::max(model.defaultScene, 0), "scene").nodes;
        NameNodes(roots, "", 1);
        // "units/tank" gives the root the name "tank". Without a slash, npos + 1 wraps to 0 and
        // the whole name is kept.
        Json root{{"name", name.substr(name.rfind('/') + 1)}, {"children", ObjectsOf(roots)}};
        for (const tinygltf::Animation& animation : model.animations)
            root["components"]["Animator"]["states"].push_back(StateOf(animation));
        // The last two arguments make a syntax error throw and let the amendments contain
        // comments.
        if (!amendments.empty()) Amend(root, Json::parse(amendments, nullptr, true, true));
        assets.push_back({name, "json", root.dump()});
        return std::move(assets);
    }

private:
    // Paths start below the root object, as in "hip/leg". Names need to differ only among
    // siblings, so each call has its own `Names`.
    void NameNodes(const std::vector<int>& nodes, const std::string& prefix, int depth) {
        Names siblings;
        for (const int index : nodes) {
            const tinygltf::Node& node = Numbered(model.nodes, index, "node");
            const std::string path = prefix + siblings.Claim(node.name, "node");
            // A node that already has a path is reached a second time, through another parent or a
            // cycle. Throwing before the recursion is what ends a cycle.
            if (!paths.emplace(index, path).second || depth > kDeepestNode)
                throw Error("node {} has two parents, or lies too deep", index);
            NameNodes(node.children, path + "/", depth + 1);
        }
    }

    Json ObjectsOf(const std::vector<int>& nodes) {
        Json objects = Json::array();
        for (const int index : nodes) {
            // NameNodes has already checked these numbers and the depth, so this walk does
            // neither.
            const tinygltf::Node& node = model.nodes[index];
            const std::string& path = paths.at(index);
            Json components{{"Transform", TransformOf(node)}};
            if (node.mesh >= 0) Within(path, [&] { AddRenderer(node, path, components); });
            // The name comes from the path, not from the node, so that it is the one by which
            // bones and tracks look it up.
            objects.push_back({{"name", path.substr(path.rfind('/') + 1)},
                               {"components", std::move(components)},
                               {"children", ObjectsOf(node.children)}});
        }
        return objects;
    }

    void AddRenderer(const tinygltf::Node& node, const std::string& path, Json& components) {
        const tinygltf::Mesh& mesh = Numbered(model.meshes, node.mesh, "mesh");
        const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &Numbered(model.skins, node.skin, "skin");
        // The skin is part of the key because its bind poses are stored in the mesh: one mesh
        // under two skins is converted twice. The lookup itself creates the entry, so a size of 1
        // below means the first mesh.
        std::string& reference = meshes[{node.mesh, node.skin}];
        if (reference.empty()) {
            // The first mesh takes the model's own name, under which a body to swap in is asked for.
            const std::string meshName = meshes.size() == 1 ? name : NameInModel(mesh.name, "mesh");
            reference = Add(meshName, "mesh", WritePackedMesh(ConvertMesh(document, mesh, skin)));
        }

        // One material for each primitive, in the order of the mesh's parts.
        Json materials = Json::array();
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            materials.push_back(MaterialOf(primitive.material));
        if (skin) {
            components["SkinnedMeshRenderer"] = {
                {"sharedMesh", reference}, {"materials", materials}, {"bones", BonesOf(*skin, path)}};
        } else {
            components["MeshFilter"] = {{"sharedMesh", reference}};
            components["MeshRenderer"] = {{"materials", materials}};
        }
    }

    // Bone paths lead from the renderer's object up to the root and down again. From "body/arm",
    // the joint "hip" is "../../hip".
    Json BonesOf(const tinygltf::Skin& skin, const std::string& from) const {
        std::string toRoot;
        for (size_t i = Split(from, '/').size(); i > 0; --i) toRoot += "../";
        Json bones = Json::array();
        for (const int joint : skin.joints) {
            if (!paths.contains(joint)) throw Error("joint {} is not in the scene", joint);
            bones.push_back(toRoot + paths.at(joint));
        }
        return bones;
    }

    // An empty reference means that the material has not been made yet. A primitive without a
    // material has the index -1, which gets one shared default material under its own entry.
    const std::string& MaterialOf(int index) {
        std::string& reference = materials[index];
        if (!reference.empty()) return reference;
        const tinygltf::Material source =
            index < 0 ? tinygltf::Material() : Numbered(model.materials, index, "material");
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const Vector4 color = VectorOr(surface.baseColorFactor, Vector4(1));
        Json material{{"shader", "Tamrel/Lit"}, {"properties", {{"_Color", {color.x, color.y, color.z, color.w}}}}};
        if (const int texture = surface.baseColorTexture.index; texture >= 0)
            material["properties"]["_MainTex"] = PictureOf(Numbered(model.textures, texture, "texture").source);
        return reference = Add(NameInModel(source.name, "material"), "material.json", material.dump());
    }

    const std::string& PictureOf(int index) {
        std::string& reference = pictures[index];
        if (!reference.empty()) return reference;
        const tinygltf::Image& image = Numbered(model.images, index, "image");
        Bytes file(image.image.begin(), image.image.end());
        if (file.empty()) throw Error("the picture \"{}\" cannot be read", image.uri);
        // The leading bytes decide the format; what is not a PNG is named jpg.
        const char* format = file.starts_with("\x89PNG") ? "png" : "jpg";
        return reference = Add(NameInModel(image.name, "picture"), format, std::move(file));
    }

    Json StateOf(const tinygltf::Animation& animation) {
        static const std::map<std::string, Property> properties{
            {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};
        std::vector<AnimationTrack> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            if (properties.contains(channel.target_path) && paths.contains(channel.target_node))
                tracks.push_back(TrackOf(paths.at(channel.target_node), properties.at(channel.target_path),
                                         Numbered(animation.samplers, channel.sampler, "sampler")));
        const std::string clip = NameInModel(animation.name, "clip");
        // A state keeps the animation's name as written, even where the clip's differs: "run.fast"
        // plays "run_fast". A nameless one takes the clip's name without the model's prefix, such
        // as "clip2".
        return {{"name", animation.name.empty() ? clip.substr(name.size() + 1) : animation.name},
                {"clip", Add(clip, "clip", WriteAnimationClipFile(tracks))}};
    }

    AnimationTrack TrackOf(const std::string& path, Property property,
                           const tinygltf::AnimationSampler& sampler) const {
        AnimationTrack track{path, property, sampler.interpolation == "STEP"};
        const std::vector<Vector4> times = document.Read(sampler.input), values = document.Read(sampler.output);
        // A spline's key stands between its two tangents, which are dropped.
        const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Makes sure that the index computed below stays inside `values`.
        if (values.size() != step * times.size())
            throw Error("the track of \"{}\" has more or fewer values than times", path);
        const Vector4 mirror = property == Property::Position   ? kMirrorPoint
                               : property == Property::Rotation ? kMirrorRotation
                                                                : Vector4(1);
        for (size_t key = 0; key < times.size(); ++key) {
            track.times.push_back(times[key].x);
            // For a spline, key 2 is at 2 * 3 + 1 = 7. Otherwise the step is 1, the added half is
            // 0, and keys and values run in parallel.
            track.values.push_back(values[key * step + step / 2] * mirror);
        }
        return track;
    }

    std::string NameInModel(std::string wanted, std::string_view kind) {
        // A dot would start the format.
        std::ranges::replace(wanted, '.', '_');
        // All kinds of asset share one set of names, so a mesh and a clip that are both called
        // "run" become "run" and "run2".
        return name + "/" + assetNames.Claim(wanted, kind);
    }

    /// Gives the reference by which a template or a material finds the asset.
    std::string Add(const std::string& assetName, const char* format, Bytes bytes) {
        assets.push_back({assetName, format, std::move(bytes)});
        return "@" + assetName;
    }

    std::string name;
    const GltfDocument& document;
    const tinygltf::Model& model;
    // Keyed by glTF numbers: `paths` by node, the others by material and image. References into a
    // std::map survive later insertions, so one can be held while more assets are added.
    std::map<int, std::string> paths, materials, pictures;
    std::map<std::pair<int, int>, std::string> meshes;
    Names assetNames;
    std::vector<ImportedAsset> assets;
};

}  // namespace

std::vector<ImportedAsset> ImportModel(std::string_view name, ByteView file, std::string_view amendments,
                                       FunctionRef<Bytes(std::string_view)> readBeside) {
    const GltfDocument document(file, readBeside);
    return Importer(name, document).Import(amendments);
}

}  // namespace tamrel

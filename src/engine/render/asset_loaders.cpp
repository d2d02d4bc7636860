/*
 * Turns the bytes of an asset into a new texture, sprite, atlas, shader, material or mesh.
 * Sprites, atlases and plain meshes are first read into the structs of the header, materials are
 * walked as JSON field by field, and packed meshes come from a binary reader. Bad input is
 * reported by throwing. Where an object is filled in after its creation, an Owned holds it until
 * the last step has succeeded, and only then is it released to the caller.
 */
#include "engine/render/asset_loaders.h"

#include <nlohmann/json.hpp>

#include "base/limits.h"
#include "engine/scene/settings_json.h"
#include "formats/packed_mesh.h"

namespace tamrel {
namespace {

using Json = nlohmann::json;

// The JSON type of the value picks the setter, and text is tried as a texture link before it is
// tried as a colour.
void ReadProperty(Material& material, ShaderName name, const Json& value, AssetLinks& links) {
    if (value.is_number()) return material.SetFloat(name, value.get<float>());
    if (value.is_array() && value.size() >= 2 && value.size() <= 4) {
        // Components that the file leaves out keep these defaults, so [1, 0.5] becomes (1, 0.5, 0,
        // 1).
        Vector4 vector(0, 0, 0, 1);
        for (size_t i = 0; i < value.size(); ++i) vector[int(i)] = value[i].get<float>();
        return material.SetVector(name, vector);
    }
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.starts_with('@')) return material.SetTexture(name, &links.Resolve<Texture>(text));
    if (const auto color = ParseColor(text)) return material.SetColor(name, *color);
    throw Error("expected a number, two to four numbers, a colour or \"@texture\"");
}

void ReadField(Material& material, const std::string& field, const Json& value, AssetLinks& links) {
    if (field == "shader") {
        const auto name = value.get<std::string>();
        material.shader = name.starts_with('@') ? links.Resolve<Shader>(name) : Shader::Require(name);
    } else if (field == "queue") {
        material.SetQueue(value.get<int>());
    } else if (field == "keywords") {
        // Keywords can only be turned on here. Iterating a plain JSON value yields the value
        // itself, so a single string works like a list of one.
        for (const Json& keyword : value) material.keywords.Set(keyword.get<std::string>(), true);
    } else if (field == "properties") {
        for (const auto& property : value.items())
            Within(property.key(), [&] { ReadProperty(material, property.key(), property.value(), links); });
    } else {
        throw Error("a material has only shader, queue, keywords and properties");
    }
}

// An empty list leaves the channel at its default in every vertex. Otherwise there must be one
// value per position: 3 normals for 4 positions throw.
template <class Value>
void FillChannel(std::vector<Vertex>& vertices, Value Vertex::*channel, const std::vector<Value>& values,
                 std::string_view field) {
    if (!values.empty() && values.size() != vertices.size())
        throw Error("{} {} for {} positions", values.size(), field, vertices.size());
    for (size_t i = 0; i < values.size(); ++i) vertices[i].*channel = values[i];
}

}  // namespace

Texture& LoadTexture(const AssetSource& source) {
    return Create<Texture>(DecodePicture(source.bytes, Limits::Current().pictureSide));
}

Sprite& LoadPictureAsSprite(const AssetSource& source) {
    // The same source is requested as a Texture, so the picture is not decoded here.
    return Create<Sprite>(source.As<Texture>());
}

Sprite& LoadSprite(const AssetSource& source) {
    const auto file = ReadSettings<SpriteFile>(source);
    // A texture wins when the file names both. In the atlas case only the atlas text is passed on,
    // so the shape fields of the file have no effect.
    if (file.texture) return Create<Sprite>(*file.texture, file);
    if (file.atlas.empty()) throw Error("a sprite needs a texture or an atlas");
    return Create<Sprite>(file.atlas);
}

SpriteAtlas& LoadAtlas(const AssetSource& source) {
    auto file = ReadSettings<AtlasFile>(source);
    if (!file.texture) throw Error("an atlas needs a texture");
    return Create<SpriteAtlas>(*file.texture, std::move(file.sprites));
}

Shader& LoadShader(const AssetSource& source) {
    // A source named `water` with format `glsl` gives a shader named `water.glsl`.
    return Create<Shader>(fmt::format("{}.{}", source.name, source.format), source.bytes);
}

Material& LoadMaterial(const AssetSource& source) {
    // The last two arguments make malformed text throw and let the file contain comments.
    const Json file = Json::parse(source.bytes, nullptr, true, true);
    // This also turns away a file whose top level is not an object, since `contains` is then
    // false.
    if (!file.contains("shader")) throw Error("a material needs a shader");
    Owned<Material> material = Create<Material>(nullptr);
    // Json keeps its keys sorted, so the fields are applied as keywords, properties, queue,
    // shader, whatever their order in the file. Properties are therefore set while the shader is
    // still null.
    for (const auto& field : file.items())
        Within(field.key(), [&] { ReadField(*material, field.key(), field.value(), source.links); });
    return *material.Release();
}

Mesh& LoadMesh(const AssetSource& source) {
    const auto file = ReadSettings<MeshFile>(source);
    // The positions decide the vertex count, and the other channels are checked against it.
    std::vector<Vertex> vertices(file.positions.size());
    FillChannel(vertices, &Vertex::position, file.positions, "positions");
    FillChannel(vertices, &Vertex::normal, file.normals, "normals");
    FillChannel(vertices, &Vertex::uv, file.uvs, "uvs");

    Owned<Mesh> mesh = Create<Mesh>();
    mesh->name = source.name;
    mesh->Set(vertices, file.indices);
    return *mesh.Release();
}

Mesh& LoadPackedMesh(const AssetSource& source) {
    PackedMesh file = ReadPackedMesh(source.bytes);
    std::vector<Vertex> vertices;
    Skin skin{.bindPoses = std::move(file.bindPoses)};
    for (const PackedMesh::Point& point : file.points) {
        vertices.push_back({point.position, point.color, point.uv, {}, point.normal});
        // Influences are pushed in step with the vertices, so entry i of one belongs to entry i of
        // the other.
        skin.influences.push_back({point.bones, point.weights});
    }
    std::vector<uint32_t> indices;
    std::vector<IndexRange> parts;
    for (const std::vector<uint32_t>& part : file.parts) {
        // The start must be taken before the indices are appended: parts of 6 and 3 indices become
        // the ranges (0, 6) and (6, 3). The index values themselves are not shifted, as the parts
        // share one vertex list.
        parts.push_back({uint32_t(indices.size()), uint32_t(part.size())});
        indices.insert(indices.end(), part.begin(), part.end());
    }

    Owned<Mesh> mesh = Create<Mesh>();
    mesh->Set(vertices, indices);
    mesh->SetParts(parts);
    // Without bind poses the mesh gets no skin, and the influences gathered above are dropped.
    if (!skin.bindPoses.empty()) mesh->SetSkin(std::move(skin));
    return *mesh.Release();
}

}  // namespace tamrel

/*
 * Builds a glTF document in memory, with its binary buffer and its picture embedded as base64 data
 * URIs. Numbers are appended to one buffer, and the accessor index that each append returns is
 * what the mesh, the skin and the clips refer to. The document can be written out only after the
 * last append, because the buffer is embedded whole at that point.
 */
#include "support/gltf_files.h"

#include <nlohmann/json.hpp>

#include "formats/byte_writer.h"
#include "formats/picture.h"

namespace tamrel {
namespace {

using Json = nlohmann::json;

// The glTF standard's componentType codes.
constexpr int kUnsignedShort = 5123, kFloat = 5126;

class GltfWriter {
public:
    Json document = Json::parse(R"({"asset": {"version": "2.0"}, "scene": 0})");

    /// Gives the number of the new accessor.
    template <class Number>
    size_t Add(const char* type, size_t count, std::initializer_list<Number> numbers) {
        // `count` is in elements, not numbers, so the caller must pass eight times three numbers
        // for 8 VEC3. Nothing is padded: the 16-bit arrays here take 64 and 24 bytes, which keeps
        // the floats behind them on multiples of four.
        const size_t start = buffer.Size();
        for (const Number number : numbers) buffer.Write<Number>(number);
        document["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", start}, {"byteLength", buffer.Size() - start}});
        document["accessors"].push_back({{"bufferView", document["bufferViews"].size() - 1},
                                         {"componentType", std::is_same_v<Number, float> ? kFloat : kUnsignedShort},
                                         {"type", type},
                                         {"count", count}});
        return document["accessors"].size() - 1;
    }

    void AddKneeClip(const char* name, size_t times, size_t rotations) {
        // Node 2 is the knee in the node list of `BendingBarGltf`, and sampler 0 is the clip's
        // own.
        Json clip = Json::parse(R"({"channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]})");
        clip["name"] = name;
        clip["samplers"].push_back({{"input", times}, {"output", rotations}});
        document["animations"].push_back(clip);
    }

    Bytes Finish() {
        document["buffers"].push_back({{"byteLength", buffer.Size()},
                                       {"uri", "data:application/octet-stream;base64," + ToBase64(buffer.View())}});
        return document.dump();
    }

private:
    ByteWriter buffer;
};

// The bar is two separate quads that both have vertices at height 2, so each half can follow one
// bone entirely.
void AddBarMesh(GltfWriter& gltf) {
    Json primitive{{"material", 0}};
    Json& attributes = primitive["attributes"];
    // clang-format off
    attributes["POSITION"] = gltf.Add<float>("VEC3", 8, {-0.5, 0, 0,  0.5, 0, 0,  0.5, 2, 0,  -0.5, 2, 0,
                                                         -0.5, 2, 0,  0.5, 2, 0,  0.5, 4, 0,  -0.5, 4, 0});
    // The v coordinates stop at 0.75 and 0.25, the centres of the two texels, so that linear
    // filtering does not blend the colours where the halves meet.
    attributes["TEXCOORD_0"] = gltf.Add<float>("VEC2", 8, {0, 1,  1, 1,  1, 0.75,  0, 0.75,  0, 0.25,  1, 0.25,  1, 0,  0, 0});
    // These index the skin's joint list [1, 2], not the nodes: 0 is the hip and 1 the knee. The
    // weights choose between them.
    attributes["JOINTS_0"] = gltf.Add<uint16_t>("VEC4", 8, {0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
                                                            0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0});
    attributes["WEIGHTS_0"] = gltf.Add<float>("VEC4", 8, {1, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,
                                                          0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0});
    // Counter-clockwise as seen from +z, which makes that side the front.
    primitive["indices"] = gltf.Add<uint16_t>("SCALAR", 12, {0, 1, 2,  0, 2, 3,  4, 5, 6,  4, 6, 7});
    // clang-format on
    gltf.document["meshes"][0]["primitives"].push_back(primitive);

    Picture paint(1, 2);
    paint.pixels = {{255, 0, 0}, {0, 255, 0}};
    gltf.document["images"][0]["uri"] = "data:image/png;base64," + ToBase64(EncodePng(paint));
}

}  // namespace

// The inverse bind matrices must undo the rest pose. The hip stands at x 0.25, and the knee at
// 0.25 - 0.25 = 0 and height 2, hence the translations (-0.25, 0, 0) and (0, -2, 0), last in each
// column-major matrix.
Bytes BendingBarGltf() {
    GltfWriter gltf;
    gltf.document.update(Json::parse(R"({
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "body", "mesh": 0, "skin": 0},
                  {"name": "hip", "children": [2], "translation": [0.25, 0, 0]},
                  {"name": "knee", "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.25, 2, 0, 1]}],
        "skins": [{"joints": [1, 2]}],
        "materials": [{"name": "paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}]})"));
    AddBarMesh(gltf);
    // clang-format off
    gltf.document["skins"][0]["inverseBindMatrices"] = gltf.Add<float>("MAT4", 2, {
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -0.25, 0, 0, 1,
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, -2, 0, 1});
    // clang-format on
    const size_t times = gltf.Add<float>("SCALAR", 2, {0, 1});
    gltf.AddKneeClip("Stand", times, gltf.Add<float>("VEC4", 2, {0, 0, 0, 1, 0, 0, 0, 1}));
    // The quaternion, in the order x, y, z, w, is a turn of -90 degrees about z, which takes +y to
    // +x.
    gltf.AddKneeClip("Run1", times, gltf.Add<float>("VEC4", 2, {0, 0, 0, 1, 0, 0, -0.70710678, 0.70710678}));
    return gltf.Finish();
}

}  // namespace tamrel

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/painting.h"
#include "art/subjects.h"
#include "base/file.h"

// The solid things of the settings screen: a guardian that waves, and what stands around it.
namespace tamrel::art {
namespace {

using Json = nlohmann::json;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kAround = 24;

struct Solid {
    /// Spins an outline of (radius, height) points, listed from the bottom up, about the upright through `centre`.
    void Turn(const std::vector<Vector2>& outline, Vector3 centre = {}, uint16_t bone = 0) {
        const auto first = uint16_t(positions.size());
        for (size_t ring = 0; ring < outline.size(); ++ring) {
            const Vector2 slope = outline[std::min(ring + 1, outline.size() - 1)] - outline[ring ? ring - 1 : 0];
            for (int i = 0; i <= kAround; ++i) {
                const Vector3 out(std::cos(2 * kHalfTurn * i / kAround), 0, std::sin(2 * kHalfTurn * i / kAround));
                positions.push_back(centre + out * outline[ring].x + Vector3(0, outline[ring].y, 0));
                normals.push_back(Normalized(out * slope.y - Vector3(0, slope.x, 0)));
                uvs.emplace_back(float(i) / kAround, float(ring) / float(outline.size() - 1));
                joints.push_back({bone});
                const auto here = uint16_t(first + ring * (kAround + 1) + i), above = uint16_t(here + kAround + 1);
                if (i < kAround && ring + 1 < outline.size())
                    indices.insert(indices.end(),
                                   {here, above, uint16_t(above + 1), here, uint16_t(above + 1), uint16_t(here + 1)});
            }
        }
    }

    void Egg(Vector3 centre, float radius, float halfHeight, uint16_t bone = 0) {
        std::vector<Vector2> outline;
        for (int i = 0; i <= 14; ++i)
            outline.emplace_back(radius * std::sin(kHalfTurn * i / 14), -halfHeight * std::cos(kHalfTurn * i / 14));
        Turn(outline, centre, bone);
    }

    void SaveMesh(const std::string& path) const {
        Json mesh{{"indices", indices}};
        for (size_t i = 0; i < positions.size(); ++i) {
            mesh["positions"].push_back({positions[i].x, positions[i].y, positions[i].z});
            mesh["normals"].push_back({normals[i].x, normals[i].y, normals[i].z});
            mesh["uvs"].push_back({uvs[i].x, uvs[i].y});
        }
        WriteFile(path, mesh.dump());
    }

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<uint16_t> indices;
};

/// An outline whose corners stay sharp: each is given twice, so that the faces beside it keep their own normals.
std::vector<Vector2> Chiselled(std::initializer_list<Vector2> corners) {
    std::vector<Vector2> outline;
    for (const Vector2& corner : corners) outline.insert(outline.end(), 2, corner);
    return {outline.begin() + 1, outline.end() - 1};
}

class Gltf {
public:
    /// Gives the number of a new accessor.
    template <class Element>
    size_t Add(const std::vector<Element>& elements, const char* type, bool whole = false) {
        constexpr int kUnsignedShort = 5123, kFloat = 5126;
        const size_t number = document["accessors"].size(), size = elements.size() * sizeof(Element);
        const std::string data = ToBase64({reinterpret_cast<const char*>(elements.data()), size});
        document["buffers"].push_back({{"byteLength", size}, {"uri", "data:application/octet-stream;base64," + data}});
        document["bufferViews"].push_back({{"buffer", number}, {"byteLength", size}});
        document["accessors"].push_back({{"bufferView", number},
                                         {"count", elements.size()},
                                         {"type", type},
                                         {"componentType", whole ? kUnsignedShort : kFloat}});
        return number;
    }

    Json document{{"asset", {{"version", "2.0"}}}};
};

struct Bone {
    const char* name;
    Vector3 joint;
    float rest, swing;  ///< Degrees about the forward axis.
};

const Bone kBones[] = {{"trunk", {0, 0, 0}, 0, 0},
                       {"head", {0, 1.45f, 0}, 0, 9},
                       {"left", {0.46f, 1.3f, 0}, 135, 24},
                       {"right", {-0.46f, 1.3f, 0}, -14, 5}};

Solid Guardian() {
    Solid body;
    body.Egg({0, 1, 0}, 0.46f, 0.56f);
    body.Egg({0, 1.76f, 0}, 0.33f, 0.3f, 1);
    body.Egg({0, 1.72f, 0.31f}, 0.07f, 0.06f, 1);
    body.Turn({{0, 1.93f}, {0.56f, 1.9f}, {0.55f, 1.93f}, {0.2f, 2.12f}, {0, 2.24f}}, {}, 1);
    for (const float side : {1.0f, -1.0f}) {
        const uint16_t arm = side > 0 ? 2 : 3;
        body.Egg({side * 0.13f, 1.8f, 0.28f}, 0.045f, 0.06f, 1);
        body.Egg({side * 0.22f, 0.33f, 0}, 0.17f, 0.36f);
        body.Egg({side * 0.22f, 0.08f, 0.08f}, 0.21f, 0.1f);
        body.Egg({side * 0.46f, 1.02f, 0}, 0.14f, 0.38f, arm);
        body.Egg({side * 0.46f, 0.62f, 0}, 0.16f, 0.16f, arm);
    }
    return body;
}

void AddSkeleton(Gltf& gltf) {
    constexpr int kKeys = 16;
    std::vector<float> times;
    for (int key = 0; key <= kKeys; ++key) times.push_back(1.6f * key / kKeys);
    const size_t input = gltf.Add(times, "SCALAR");

    Json wave{{"name", "Wave"}}, skin;
    std::vector<Matrix4> unbinds;
    for (const Bone& bone : kBones) {
        const size_t node = gltf.document["nodes"].size();
        std::vector<Quaternion> turns;
        for (int key = 0; key <= kKeys; ++key)
            turns.push_back(AngleAxis(bone.rest + bone.swing * std::sin(2 * kHalfTurn * key / kKeys), {0, 0, 1}));
        gltf.document["nodes"].push_back(
            {{"name", bone.name}, {"translation", {bone.joint.x, bone.joint.y, bone.joint.z}}});
        gltf.document["scenes"][0]["nodes"].push_back(node);
        wave["channels"].push_back({{"sampler", unbinds.size()}, {"target", {{"node", node}, {"path", "rotation"}}}});
        wave["samplers"].push_back({{"input", input}, {"output", gltf.Add(turns, "VEC4")}});
        skin["joints"].push_back(node);
        unbinds.push_back(Compose(-bone.joint, {}, {1, 1, 1}));
    }
    skin["inverseBindMatrices"] = gltf.Add(unbinds, "MAT4");
    gltf.document["skins"].push_back(skin);
    gltf.document["animations"].push_back(wave);
}

std::string GuardianGltf() {
    const Solid body = Guardian();
    Gltf gltf;
    const Json attributes{
        {"POSITION", gltf.Add(body.positions, "VEC3")},
        {"NORMAL", gltf.Add(body.normals, "VEC3")},
        {"TEXCOORD_0", gltf.Add(body.uvs, "VEC2")},
        {"JOINTS_0", gltf.Add(body.joints, "VEC4", true)},
        {"WEIGHTS_0", gltf.Add(std::vector(body.positions.size(), Vector4(1, 0, 0, 0)), "VEC4")},
    };
    const size_t indices = gltf.Add(body.indices, "SCALAR", true);
    gltf.document["meshes"][0]["primitives"][0] = {{"attributes", attributes}, {"indices", indices}};
    gltf.document["nodes"][0] = {{"name", "body"}, {"mesh", 0}, {"skin", 0}};
    gltf.document["scenes"][0]["nodes"][0] = 0;
    AddSkeleton(gltf);
    return gltf.document.dump();
}

void DrawDissolvePattern(const std::string& folder) {
    const Paint clouds([](Vector2 point) {
        const float value = 0.65f * Noise(point / 14.0f) + 0.3f * Noise(point / 5.0f, 1);
        return Color{value, value, value};
    });
    Painting(128, 128).Fill(Box({-2, -2, 132, 132}), clouds).Save(folder + "noise.png");
    Painting(32, 2).Fill(Box({-2, -2, 36, 6}), Linear({0, 0}, "#802000", {32, 0}, "#ffffff")).Save(folder + "ramp.png");
}

}  // namespace

void DrawSculptures(const std::string& source) {
    const std::string folder = source + "/bundles/ui/SettingsScreen.bundle/";
    Solid terrace, column, orb;
    terrace.Turn(Chiselled({{5.4f, -1.6f}, {3.7f, -0.5f}, {3.7f, -0.25f}, {3.2f, -0.25f}, {3.2f, 0}, {0, 0}}));
    column.Turn(Chiselled(
        {{0.3f, 0}, {0.3f, 0.18f}, {0.19f, 0.26f}, {0.16f, 1.5f}, {0.28f, 1.62f}, {0.28f, 1.72f}, {0, 1.72f}}));
    orb.Egg({}, 0.17f, 0.17f);
    terrace.SaveMesh(folder + "terrace.mesh.json");
    column.SaveMesh(folder + "column.mesh.json");
    orb.SaveMesh(folder + "orb.mesh.json");
    WriteFile(folder + "guardian.gltf", GuardianGltf());
    DrawDissolvePattern(source + "/bundles/effect/DissolveMat.bundle/");
}

}  // namespace tamrel::art

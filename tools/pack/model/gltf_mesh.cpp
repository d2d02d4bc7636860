/*
 * Appends the primitives of a glTF mesh one after another to a single packed mesh, mirrored into
 * the engine's space. The bind poses are set before any primitive is read, because they decide
 * whether joints and weights are wanted and how high a joint number may go. Each primitive then
 * adds its points, one index list as a new part, and its remaining attributes over the points it
 * has just added. All parts index the same list of points.
 */
#include "pack/model/gltf_mesh.h"

#include <numeric>
#include <span>

namespace tamrel {
namespace {

using Point = PackedMesh::Point;

/// Numbers arrive as floats, which count exactly up to here.
constexpr size_t kMostPoints = 1 << 24;

// The condition is negated as a whole so that NaN fails it too. A fraction is cut off: 2.7 gives
// 2.
size_t IndexBelow(float value, size_t count, std::string_view kind) {
    if (!(value >= 0 && value < static_cast<float>(count)))
        throw Error("{} {} is out of range for {}", kind, value, count);
    return static_cast<size_t>(value);
}

/// For a primitive that comes without normals.
void AddSmoothNormals(std::vector<Point>& points, std::span<const uint32_t> indices, size_t firstPoint) {
    // Reads three indices at a time, so it needs the whole triangles that ReadTriangles has made
    // sure of.
    for (size_t i = 0; i < indices.size(); i += 3) {
        Point &a = points[indices[i]], &b = points[indices[i + 1]], &c = points[indices[i + 2]];
        // The product's length grows with the triangle's area, so large faces weigh more in the
        // sum. It points outwards only because x is mirrored and two corners are swapped as well;
        // either change alone would turn it inwards.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Point* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Point& point : std::span(points).subspan(firstPoint)) point.normal = Normalized(point.normal);
}

class PrimitiveReader {
public:
    PrimitiveReader(const GltfDocument& document, const tinygltf::Primitive& primitive, PackedMesh& mesh)
        : document(document), primitive(primitive), mesh(mesh), first(mesh.points.size()) {}

    void Read() {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
            throw Error("only triangles with positions are supported");
        for (const Vector4& position : document.Read(primitive.attributes.at("POSITION")))
            mesh.points.push_back({Vector3(position * kMirrorPoint)});
        if (mesh.points.size() > kMostPoints) throw Error("a mesh has at most {} vertices", kMostPoints);

        ReadTriangles();
        // glTF measures v from the top of the picture, so 0.25 becomes 0.75 here.
        Fill("TEXCOORD_0", [](Point& point, Vector4 uv) { point.uv = {uv.x, 1 - uv.y}; });
        Fill("COLOR_0", [](Point& point, Vector4 c) { point.color = ToColor32({c.x, c.y, c.z, c.w}); });
        // Smoothing works on the last part, which is this primitive's own only once ReadTriangles
        // has run.
        if (!Fill("NORMAL", [](Point& point, Vector4 normal) { point.normal = normal * kMirrorPoint; }))
            AddSmoothNormals(mesh.points, mesh.parts.back(), first);
        if (!mesh.bindPoses.empty()) ReadInfluences();
    }

private:
    size_t Count() const { return mesh.points.size() - first; }

    // Returns false only when the primitive lacks the attribute. A wrong number of values throws,
    // since they are matched to the points by position.
    bool Fill(const std::string& attribute, FunctionRef<void(Point&, Vector4)> set) {
        const auto found = primitive.attributes.find(attribute);
        if (found == primitive.attributes.end()) return false;
        const std::vector<Vector4> values = document.Read(found->second);
        if (values.size() != Count())
            throw Error("{} values of {} for {} positions", values.size(), attribute, Count());
        for (size_t i = 0; i < values.size(); ++i) set(mesh.points[first + i], values[i]);
        return true;
    }

    void ReadTriangles() {
        // Without indices the points are taken in order: with `first` at 10, three points give 10,
        // 11, 12. With indices the list starts empty and iota does nothing.
        std::vector<uint32_t>& indices = mesh.parts.emplace_back(primitive.indices < 0 ? Count() : 0);
        std::iota(indices.begin(), indices.end(), first);
        // Indices in the file count from the primitive's own first point: 2 becomes 12 when
        // `first` is 10. Checking against Count() keeps them out of other primitives' points.
        if (primitive.indices >= 0)
            for (const Vector4& index : document.Read(primitive.indices))
                indices.push_back(first + IndexBelow(index.x, Count(), "index"));
        if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
        // Fronts run anticlockwise in glTF and clockwise here.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }

    void ReadInfluences() {
        const auto setBones = [this](Point& point, Vector4 joints) {
            for (int i = 0; i < 4; ++i) point.bones[i] = IndexBelow(joints[i], mesh.bindPoses.size(), "joint");
        };
        const auto setWeights = [](Point& point, Vector4 weights) {
            // Weights are scaled to add up to 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A
            // point without any weight follows its first bone, which avoids a division by zero.
            const float sum = glm::dot(weights, Vector4(1));
            point.weights = sum > 0 ? weights / sum : Vector4(1, 0, 0, 0);
        };
        if (!Fill("JOINTS_0", setBones) || !Fill("WEIGHTS_0", setWeights))
            throw Error("a mesh with a skin needs joints and weights");
    }

    const GltfDocument& document;
    const tinygltf::Primitive& primitive;
    PackedMesh& mesh;
    // Where this primitive's points begin, taken before Read appends any.
    size_t first;
};

std::vector<Matrix4> BindPosesOf(const GltfDocument& document, const tinygltf::Skin& skin) {
    std::vector<Matrix4> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<Vector4> columns = document.Read(skin.inverseBindMatrices);
    if (columns.size() < 4 * poses.size()) throw Error("the skin has fewer matrices than joints");
    // Mirrors both sides of each matrix, so the x row and the x column change sign and the element
    // where they cross keeps its own. For i = 4, column 0 of joint 1, x stays and y, z and w are
    // negated.
    for (int i = 0; i < 4 * std::ssize(poses); ++i)
        poses[i / 4][i % 4] = columns[i] * kMirrorPoint * kMirrorPoint[i % 4];
    return poses;
}

}  // namespace

PackedMesh ConvertMesh(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
    PackedMesh packed;
    if (skin) packed.bindPoses = BindPosesOf(document, *skin);
    for (const tinygltf::Primitive& primitive : mesh.primitives) PrimitiveReader(document, primitive, packed).Read();
    return packed;
}

}  // namespace tamrel

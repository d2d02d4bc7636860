/*
 * Reads and writes packed meshes. Both directions walk a point through `VisitNumbers`, so the
 * order of its fields is set in one place, and the type of each field sets its width in the file.
 * Ranges are checked once everything is read, because bones come before the bind poses that they
 * refer to.
 */
#include "formats/packed_mesh.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr ByteView kSignature = "TMSH";
// 12 floats, 4 colour bytes and 4 bones of 2 bytes: 48 + 4 + 8. It must change along with
// `VisitNumbers`, since `ReadCount` judges the number of points by it.
constexpr size_t kPointSize = 60;

/// Calls `visit` on each number of a point, in the order of the file.
void VisitNumbers(auto& point, auto visit) {
    for (int i = 0; i < 3; ++i) visit(point.position[i]);
    for (int i = 0; i < 3; ++i) visit(point.normal[i]);
    for (int i = 0; i < 2; ++i) visit(point.uv[i]);
    for (auto* channel : {&point.color.r, &point.color.g, &point.color.b, &point.color.a}) visit(*channel);
    for (auto& bone : point.bones) visit(bone);
    for (int i = 0; i < 4; ++i) visit(point.weights[i]);
}

void CheckRanges(const PackedMesh& mesh) {
    for (const std::vector<uint32_t>& part : mesh.parts) {
        if (part.size() % 3 != 0) throw Error("{} indices do not make whole triangles", part.size());
        for (const uint32_t index : part)
            if (index >= mesh.points.size())
                throw Error("index {} is out of range for {} vertices", index, mesh.points.size());
    }
    // Bone 0 passes even without bind poses, because a mesh without a skin has zeros there.
    for (const PackedMesh::Point& point : mesh.points)
        if (const uint16_t bone = std::ranges::max(point.bones); bone > 0 && bone >= mesh.bindPoses.size())
            throw Error("bone {} is out of range for {} bones", bone, mesh.bindPoses.size());
}

}  // namespace

PackedMesh ReadPackedMesh(ByteView file) {
    if (!file.starts_with(kSignature)) throw Error("not a packed mesh");
    // The signature is cut off first, so offsets in the reader's errors are 4 less than those in
    // the file.
    ByteReader reader(file.substr(kSignature.size()));
    // The type comes from the field being filled. Integers pass the finite test, so one function
    // serves all fields.
    const auto read = [&]<class Number>(Number& number) {
        number = reader.Read<Number>();
        if (!std::isfinite(number)) throw Error("the mesh holds a number that is not finite");
    };

    PackedMesh mesh;
    mesh.points.resize(reader.ReadCount(kPointSize));
    for (PackedMesh::Point& point : mesh.points) VisitNumbers(point, read);
    // Each part takes at least the 4 bytes of its own count.
    mesh.parts.resize(reader.ReadCount(sizeof(int32_t)));
    for (std::vector<uint32_t>& part : mesh.parts) {
        part.resize(reader.ReadCount(sizeof(uint32_t)));
        std::ranges::for_each(part, read);
    }
    mesh.bindPoses.resize(reader.ReadCount(sizeof(Matrix4)));
    // Number 6 goes to `matrix[1][2]`, the third entry of the second column.
    for (Matrix4& matrix : mesh.bindPoses)
        for (int i = 0; i < 16; ++i) read(matrix[i / 4][i % 4]);
    CheckRanges(mesh);
    return mesh;
}

Bytes WritePackedMesh(const PackedMesh& mesh) {
    ByteWriter writer;
    const auto write = [&]<class Number>(Number number) { writer.Write<Number>(number); };

    writer.Append(kSignature).WriteCount(mesh.points.size());
    for (const PackedMesh::Point& point : mesh.points) VisitNumbers(point, write);
    writer.WriteCount(mesh.parts.size());
    for (const std::vector<uint32_t>& part : mesh.parts) {
        writer.WriteCount(part.size());
        std::ranges::for_each(part, write);
    }
    writer.WriteCount(mesh.bindPoses.size());
    for (const Matrix4& matrix : mesh.bindPoses)
        for (int i = 0; i < 16; ++i) write(matrix[i / 4][i % 4]);
    return writer.Finish();
}

}  // namespace tamrel

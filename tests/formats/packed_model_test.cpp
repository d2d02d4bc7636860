/*
 * Writes a small mesh and an animation track, reads them back, and makes sure that every shortened
 * file and every bad reference is refused.
 */
#include <cmath>

#include "formats/animation_clip_file.h"
#include "formats/packed_mesh.h"
#include "support/expect.h"

namespace tamrel {
namespace {

// The second point and the second index list are left empty to cover defaults. The first point
// refers to bone 1, so both bind poses are needed for the mesh to be valid.
const PackedMesh kMesh{{{{1, 2, 3}, {0, 1, 0}, {0.5f, 1}, {1, 2, 3, 4}, {1, 0, 0, 0}, {0.75f, 0.25f, 0, 0}}, {}},
                       {{0, 1, 1}, {}},
                       {Matrix4(), Compose({1, 2, 3}, {}, {4, 5, 6})}};

const AnimationTrack kTrack{"hip/knee", AnimationTrack::Property::Scale, true, {0, 1}, {{1, 2, 3, 4}, {5, 6, 7, 8}}};

TEST(PackedModels, ReadBackWhatWasWrittenAndNothingShorter) {
    const Bytes mesh = WritePackedMesh(kMesh), clip = WriteAnimationClipFile({kTrack});
    EXPECT_EQ(ReadPackedMesh(mesh), kMesh);
    EXPECT_THAT(ReadAnimationClipFile(clip), ElementsAre(kTrack));
    // Each proper prefix is tried, the empty one included, so no field may be quietly filled in
    // when the data runs out.
    for (size_t size = 0; size < mesh.size(); ++size)
        EXPECT_THROW(ReadPackedMesh(mesh.substr(0, size)), std::exception);
    for (size_t size = 0; size < clip.size(); ++size)
        EXPECT_THROW(ReadAnimationClipFile(clip.substr(0, size)), std::exception);
}

TEST(PackedModels, RefuseWhatWouldBeReadOutOfBounds) {
    // There are two points, so index 2 is the first one out of range.
    EXPECT_FAILS(ReadPackedMesh(WritePackedMesh({kMesh.points, {{0, 1, 2}}, kMesh.bindPoses})),
                 "index 2 is out of range");
    // One bind pose is left, while the first point still names bone 1.
    EXPECT_FAILS(ReadPackedMesh(WritePackedMesh({kMesh.points, {}, {Matrix4()}})), "bone 1 is out of range");
    EXPECT_FAILS(ReadPackedMesh(WritePackedMesh({{{{NAN, 0, 0}}}})), "not finite");
    EXPECT_FAILS(ReadAnimationClipFile(WriteAnimationClipFile({kTrack, {"empty"}})), "\"empty\" has no keys");
    // There are as many values as times, so the order of the keys is what gets this track refused.
    EXPECT_FAILS(ReadAnimationClipFile(WriteAnimationClipFile({{.times = {1, 0}, .values = kTrack.values}})),
                 "out of order");
}

}  // namespace
}  // namespace tamrel

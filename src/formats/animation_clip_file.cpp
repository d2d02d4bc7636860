/*
 * Converts animation tracks to and from their binary form. Reading checks the signature, then lets
 * ReadTrack take the tracks one after another and throws on the first that breaks a rule; writing
 * puts out the same fields in the same order, so the two must change together.
 */
#include "formats/animation_clip_file.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr ByteView kSignature = "TCLP";
// A time and four values, 20 bytes. It also serves as a lower bound for a whole track, which with
// one key and an empty path takes 27.
constexpr size_t kKeySize = 5 * sizeof(float);

float ReadFinite(ByteReader& reader) {
    const float value = reader.Read<float>();
    // NaN would also defeat the order check in ReadTrack, since every comparison with it is false.
    if (!std::isfinite(value)) throw Error("a key is not a finite number");
    return value;
}

AnimationTrack ReadTrack(ByteReader& reader) {
    // Braces evaluate their parts from left to right, which keeps these reads in file order; the
    // same holds for the four values of a key.
    AnimationTrack track{std::string(reader.ReadVarString()), AnimationTrack::Property{reader.Read<uint8_t>()},
                         reader.Read<bool>()};
    if (track.property > AnimationTrack::Property::Scale) throw Error("a track animates an unknown property");
    for (size_t keys = reader.ReadCount(kKeySize); keys > 0; --keys) {
        track.times.push_back(ReadFinite(reader));
        track.values.push_back({ReadFinite(reader), ReadFinite(reader), ReadFinite(reader), ReadFinite(reader)});
    }
    // Equal times pass, so 0, 1, 1, 2 is in order.
    if (track.times.empty() || !std::ranges::is_sorted(track.times))
        throw Error("the track of \"{}\" has no keys, or has them out of order", track.path);
    return track;
}

}  // namespace

std::vector<AnimationTrack> ReadAnimationClipFile(ByteView file) {
    if (!file.starts_with(kSignature)) throw Error("not an animation clip");
    ByteReader reader(file.substr(kSignature.size()));
    std::vector<AnimationTrack> tracks(reader.ReadCount(kKeySize));
    for (AnimationTrack& track : tracks) track = ReadTrack(reader);
    return tracks;
}

// Checks nothing itself: each time needs its entry in `values`, and a track without keys would be
// refused on reading.
Bytes WriteAnimationClipFile(const std::vector<AnimationTrack>& tracks) {
    ByteWriter writer;
    writer.Append(kSignature).WriteCount(tracks.size());
    for (const AnimationTrack& track : tracks) {
        writer.WriteVarString(track.path).Write<uint8_t>(static_cast<uint8_t>(track.property));
        writer.Write<uint8_t>(track.stepped).WriteCount(track.times.size());
        for (size_t key = 0; key < track.times.size(); ++key) {
            writer.Write<float>(track.times[key]);
            for (int axis = 0; axis < 4; ++axis) writer.Write<float>(track.values[key][axis]);
        }
    }
    return writer.Finish();
}

}  // namespace tamrel

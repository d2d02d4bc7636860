#include "base/error.h"
#include "base/path.h"
#include "formats/bundle_file.h"
#include "formats/wav.h"
#include "pack/art/art.h"
#include "pack/bundles.h"

namespace tamrel {
namespace {

void RequireSound(const BundleEntry& file) {
    if (file.format == "wav")
        ReadWav(file.bytes);
    else if (file.format != "ogg" || !file.bytes.starts_with("OggS"))
        throw Error("a sound is a .wav or an .ogg file");
}

}  // namespace

void PackAudio(const std::string& folder, FileSet& resources) {
    for (const auto& [name, bytes] : ReadFolder(folder)) {
        const BundleEntry file = EntryOfFile(name, bytes);
        Within(PathUnder(folder, name), [&] { RequireSound(file); });
        // The clip keeps its folders, because the audio system asks for it by its whole path.
        AddBundle(resources, fmt::format("audio/{}", file.name), {{name, bytes}});
    }
}

}  // namespace tamrel

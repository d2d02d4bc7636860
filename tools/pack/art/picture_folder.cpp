/*
 * Sorts the files under a root by the folder that holds them, then builds one PictureFolder at a
 * time and hands it to the visitor. A folder is read whole before its visit, so the notes are
 * there whatever the order of the files. Nested folders are visited separately, each under its
 * whole relative path.
 */
#include "pack/art/picture_folder.h"

#include "base/error.h"
#include "base/limits.h"
#include "base/path.h"
#include "formats/bundle_file.h"

namespace tamrel {
namespace {

constexpr std::string_view kNotesFile = "pictures.json";

void ReadFileInto(PictureFolder& folder, const std::string& name, const Bytes& bytes) {
    if (name == kNotesFile) {
        // The last two arguments make broken JSON throw and let comments through.
        folder.notes = nlohmann::json::parse(bytes, nullptr, true, true);
        if (!folder.notes.is_object()) throw Error("expected an object with a field for each picture");
        return;
    }
    const BundleEntry entry = EntryOfFile(name, {});
    PictureFolder::File file{std::string(entry.format), bytes, DecodePicture(bytes, Limits::Current().pictureSide)};
    // The key lacks the format, so "bag.png" and "bag.jpg" would clash.
    if (!folder.files.emplace(entry.name, std::move(file)).second) throw Error("another picture has this name");
}

}  // namespace

nlohmann::json PictureFolder::NotesOn(const std::string& picture, const std::string& group) const {
    auto merged = nlohmann::json::object();
    // The order is the precedence, as `update` replaces a field that is already there. It replaces
    // it whole: an "offset" of [1, 1] for the picture displaces [0, 4] from "*", while other
    // fields of "*" stay. Notes that are not an object make `update` throw.
    for (const std::string& key : {std::string("*"), group, picture})
        if (notes.contains(key)) merged.update(notes[key]);
    return merged;
}

void VisitPictureFolders(const std::string& root, FunctionRef<void(const PictureFolder&)> visit) {
    std::map<std::string, FileSet> folders;
    for (auto& [path, bytes] : ReadFolder(root)) {
        if (FolderOf(path).empty()) throw Error("{} must be in a folder of its own", PathUnder(root, path));
        folders[std::string(FolderOf(path))][std::string(FileNameOf(path))] = std::move(bytes);
    }
    for (const auto& sources : folders) {
        const std::string path = PathUnder(root, sources.first);
        // Lives for one round of the loop, so a visitor must copy or move out what it wants to
        // keep.
        PictureFolder folder{sources.first};
        for (const auto& file : sources.second)
            Within(PathUnder(path, file.first), [&] { ReadFileInto(folder, file.first, file.second); });
        Within(path, [&] { visit(folder); });
    }
}

}  // namespace tamrel

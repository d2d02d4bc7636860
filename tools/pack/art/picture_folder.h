#pragma once

#include <nlohmann/json.hpp>

#include "base/function_ref.h"
#include "formats/picture.h"
#include "pack/content.h"

namespace tamrel {

/// A source folder of pictures that are packed together, with an optional "pictures.json" that says more about them.
struct PictureFolder {
    struct File {
        std::string format;
        Bytes bytes;
        Picture picture;
    };

    std::string name;                   ///< Relative to the folder that was searched.
    std::map<std::string, File> files;  ///< By name without the format.
    nlohmann::json notes = nlohmann::json::object();

    /// The notes for "*", amended by those for the picture's group, if any, and then by its own.
    nlohmann::json NotesOn(const std::string& picture, const std::string& group = {}) const;
};

/// Visits each folder under `root` that holds files. A failure names the folder.
void VisitPictureFolders(const std::string& root, FunctionRef<void(const PictureFolder&)> visit);

}  // namespace tamrel

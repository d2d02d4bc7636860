#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/function_ref.h"

namespace tamrel {

struct ImportedAsset {
    std::string name;
    std::string format;
    Bytes bytes;
};

/// Turns a glTF model into a template called `name` and the meshes, clips, materials and pictures that it uses, as
/// docs/animation.md describes. `amendments` is the text of a template to lay over the model's own, or empty.
std::vector<ImportedAsset> ImportModel(std::string_view name, ByteView file, std::string_view amendments,
                                       FunctionRef<Bytes(std::string_view name)> readBeside);

}  // namespace tamrel

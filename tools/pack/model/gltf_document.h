#pragma once

#include <tiny_gltf.h>

#include "base/bytes.h"
#include "base/error.h"
#include "base/function_ref.h"
#include "base/geometry.h"

namespace tamrel {

/// A parsed glTF file, and checked access to its numbers.
class GltfDocument {
public:
    /// Takes the text and the binary form. `readBeside` gives a file that the document names.
    GltfDocument(ByteView file, FunctionRef<Bytes(std::string_view name)> readBeside);

    /// Its images hold their files' bytes, not pixels.
    const tinygltf::Model& Model() const { return model; }

    /// The elements of an accessor, each padded to four numbers with 0, 0, 0, 1. A matrix is four of these.
    std::vector<Vector4> Read(int accessor) const;

private:
    tinygltf::Model model;
};

/// The item that the document refers to by number.
template <class Item>
const Item& Numbered(const std::vector<Item>& items, int index, std::string_view kind) {
    if (index < 0 || index >= std::ssize(items)) throw Error("there is no {} {}", kind, index);
    return items[index];
}

// glTF's space is right-handed. Mirroring x makes it the engine's, and keeps a model upright and facing +z.
inline constexpr Vector4 kMirrorPoint{-1, 1, 1, 1};
inline constexpr Vector4 kMirrorRotation{1, -1, -1, 1};

}  // namespace tamrel

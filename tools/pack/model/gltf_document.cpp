/*
 * Loads a glTF model from memory and gives out its accessors as vectors of four floats. The
 * constructor lets tinygltf parse the file, with files beside it fetched through the caller's
 * function, and then fills in the images that lie inside buffers. Read decodes one accessor at a
 * time from the loaded model. Both reach buffer data through BytesOfView, which checks the range
 * first.
 */
#include "pack/model/gltf_document.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "formats/byte_reader.h"

namespace tamrel {
namespace {

using ReadBeside = FunctionRef<Bytes(std::string_view)>;

// Joins the caller's function to the plain callback that tinygltf takes. `reader` points at the
// constructor's own parameter, so it is good only while loading. An exception is turned into a
// message and false, so it does not pass through the library.
bool ReadNamedFile(std::vector<unsigned char>* result, std::string* error, const std::string& name, void* reader) {
    try {
        const Bytes bytes = (*static_cast<ReadBeside*>(reader))(name);
        result->assign(bytes.begin(), bytes.end());
        return true;
    } catch (const std::exception& failure) {
        *error += failure.what();
        return false;
    }
}

/// An image in a buffer view is taken later, once that view has been checked.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    // The bytes are kept as they are in the file, still encoded; no pixels are made here. A
    // negative index means that the image is in no buffer view.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

ByteView BytesOfView(const tinygltf::Model& model, int index) {
    const tinygltf::BufferView& view = Numbered(model.bufferViews, index, "buffer view");
    const std::vector<unsigned char>& data = Numbered(model.buffers, view.buffer, "buffer").data;
    // Subtracting instead of adding keeps huge values from wrapping round, and the first test
    // keeps the difference from going below 0. In a buffer of 100 bytes, a view at 90 with a
    // length of 20 fails because only 10 are left.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        throw Error("buffer view {} reaches past its buffer", index);
    // A view into the model's buffer, not a copy: it holds as long as that buffer is neither
    // changed nor freed.
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

template <class Integer>
float ReadInteger(ByteReader& reader, bool normalized) {
    const auto value = static_cast<float>(reader.Read<Integer>());
    // For bytes, 255 unsigned becomes 1. Signed numbers reach one further down than up, so -128 /
    // 127 would be just under -1 and is raised to it.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<Integer>::max()), -1.0f) : value;
}

float ReadComponent(ByteReader& reader, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadInteger<int8_t>(reader, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadInteger<uint8_t>(reader, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadInteger<int16_t>(reader, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadInteger<uint16_t>(reader, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadInteger<uint32_t>(reader, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return reader.Read<float>();
        default: throw Error("component type {} is not supported", accessor.componentType);
    }
}

}  // namespace

GltfDocument::GltfDocument(ByteView file, ReadBeside readBeside) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageFile, nullptr);
    // Each file is said to exist and its name is left as it is, so the caller's function alone
    // decides what can be read, and its message tells what is missing.
    loader.SetFsCallbacks({[](const std::string&, void*) { return true; },
                           [](const std::string& name, void*) { return name; }, ReadNamedFile, nullptr, &readBeside});
    std::string error, warning;
    const auto size = static_cast<unsigned>(file.size());
    // Binary glTF begins with these four letters; anything else is read as JSON text.
    const bool loaded = file.starts_with("glTF")
                            ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(file.data()), size)
                            : loader.LoadASCIIFromString(&model, &error, &warning, file.data(), size, "");
    if (!loaded) throw Error("not a readable glTF file: {}", Trim(error));
    // Only extensions that the file requires are refused. One that it merely uses is let through.
    if (!model.extensionsRequired.empty())
        throw Error("the extension {} is not supported", model.extensionsRequired[0]);

    // Has to wait until loading is over, since the buffers must be filled. KeepImageFile passed
    // these images by.
    for (tinygltf::Image& image : model.images) {
        if (image.bufferView < 0) continue;
        const ByteView bytes = BytesOfView(model, image.bufferView);
        image.image.assign(bytes.begin(), bytes.end());
    }
}

std::vector<Vector4> GltfDocument::Read(int index) const {
    const tinygltf::Accessor& accessor = Numbered(model.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", index);
    const ByteView bytes = BytesOfView(model, accessor.bufferView);
    // Comes after BytesOfView, which has looked up the same view through Numbered.
    const int stride = accessor.ByteStride(model.bufferViews[accessor.bufferView]);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    // Rounds up, because the last element need not fill its stride. Three elements of 12 bytes at
    // a stride of 16 take 44 bytes, and (44 + 15) / 16 gives 3. So each element starts inside the
    // view.
    if (stride <= 0 || accessor.byteOffset > bytes.size() ||
        accessor.count > (bytes.size() - accessor.byteOffset + stride - 1) / stride)
        throw Error("accessor {} reaches past its buffer view", index);

    std::vector<Vector4> elements;
    for (size_t i = 0; i < accessor.count; ++i) {
        // A new reader for each element, so that padding between elements is skipped.
        ByteReader reader(bytes.substr(accessor.byteOffset + i * stride));
        for (int component = 0; component < components; ++component) {
            // A vector is begun for every four components. A scalar v becomes (v, 0, 0, 1) and
            // three components get a 1 as the fourth, while a 4 by 4 matrix gives four vectors,
            // one for each column. The result can therefore be longer than the accessor's count.
            if (component % 4 == 0) elements.emplace_back(0, 0, 0, 1);
            elements.back()[component % 4] = ReadComponent(reader, accessor);
        }
    }
    return elements;
}

}  // namespace tamrel

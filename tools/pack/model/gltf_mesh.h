#pragma once

#include "formats/packed_mesh.h"
#include "pack/model/gltf_document.h"

namespace tamrel {

/// Each primitive becomes a part. `skin` is null for a mesh that no bones move.
PackedMesh ConvertMesh(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace tamrel

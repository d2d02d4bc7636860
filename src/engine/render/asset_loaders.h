/*
 * Declares loaders that take an AssetSource and return a new object, the form that
 * TypeBuilder::LoadsFrom expects, and the structs that ReadSettings fills for some of them.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_source.h"

namespace tamrel {

// The files are described in docs/shaders.md.

struct SpriteFile : SpriteShape {
    Ref<Texture> texture;
    // Used only when `texture` is null; LoadSprite throws if both are missing.
    std::string atlas;
};

struct AtlasFile {
    // Required: LoadAtlas throws when it is null.
    Ref<Texture> texture;
    std::vector<SpriteAtlas::Entry> sprites;
};

struct MeshFile {
    // Normals, like uvs, are either empty or as many as the positions.
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
};

Texture& LoadTexture(const AssetSource& source);
Sprite& LoadPictureAsSprite(const AssetSource& source);
Sprite& LoadSprite(const AssetSource& source);
SpriteAtlas& LoadAtlas(const AssetSource& source);
Shader& LoadShader(const AssetSource& source);
Material& LoadMaterial(const AssetSource& source);
Mesh& LoadMesh(const AssetSource& source);
Mesh& LoadPackedMesh(const AssetSource& source);

}  // namespace tamrel

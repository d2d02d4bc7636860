/*
 * Shows a cell's object on a quad that takes the size of its picture. LoadTileByRunTime first
 * clears the last object, then takes one of two paths: a still picture is shown by TextureFinish
 * when it arrives, while an animation holds all its frames and is run by the PlayFrames routine.
 * RemoveLast ends either path and leaves the engine ready for another object.
 */
#include "world/tiles/fu_gu_texture_engine.h"

#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "resources/models/model_system.h"
#include "resources/models/texture_item_engine.h"
#include "world/ground_quad.h"
#include "world/tiles/tile_window.h"

namespace tamrel {
namespace {

/// For what lies flat on the ground, under every character.
constexpr int kLowOrder = 1;
// Lower rows draw over higher ones: row 7 gives 7 * 20 + 3 = 143, and row 8 gives 163.
constexpr int kOrderInRow = 3;

}  // namespace

void FuGuTextureEngine::Awake() {
    meshFilter = Owner().AddComponent<MeshFilter>();
    meshRenderer = Owner().AddComponent<MeshRenderer>();
    // Made now, so that an engine taken from the pool for its first object makes nothing.
    meshFilter->OwnMesh();
}

void FuGuTextureEngine::LoadTileByRunTime(const TileRecord& tile, int row) {
    RemoveLast();
    // Moves from the holder's top left corner to the cell's bottom left, from which the picture
    // grows.
    GetTransform().SetLocalPosition({0, 0, -kCellHeight});
    // Must be set before the texture is asked for, as TextureFinish may run at once and lower the
    // order.
    meshRenderer->sorting.order = row * kOrdersPerRow + kOrderInRow;

    const TexturePacks::Pack pack = ModelSystem::Instance().packs->GetTextureItemObject(tile.object.PackNumber());
    if (tile.frames == 0) {
        itemDatas.emplace_back(pack->GetTexdure(*tile.object.picture), Bind(this, &FuGuTextureEngine::TextureFinish));
        return;
    }
    for (int frame = 0; frame < tile.frames; ++frame)
        itemDatas.emplace_back(pack->GetTexdure(*tile.object.picture + frame));
    meshRenderer->SetSharedMaterial(tile.additive ? ModelSystem::AdditiveMat : ModelSystem::TransparentMat);
    if (!tile.additive) meshRenderer->sorting.order = kLowOrder;
    // A step of 0 would show the first frame for ever, so it counts as 1.
    StartRoutine(PlayFrames(std::max<size_t>(tile.frameStep, 1)));
}

void FuGuTextureEngine::RemoveLast() {
    // The routine indexes itemDatas, so it must stop before the list is emptied.
    StopAllRoutines();
    itemDatas.clear();
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void FuGuTextureEngine::TextureFinish(TextureItemData& item) {
    Texture* image = item.texture2D;
    if (!image) return;
    // A picture under two cells in both directions counts as lying flat; one that reaches two
    // cells either way keeps its row's order.
    const bool isLow = image->Width() < 2 * kCellWidth && image->Height() < 2 * kCellHeight;
    meshRenderer->SetSharedMaterial(isLow ? ModelSystem::TransparentMat : ModelSystem::SpriteDefaltBgMat);
    if (isLow) meshRenderer->sorting.order = kLowOrder;
    Show(*image);
}

Routine FuGuTextureEngine::PlayFrames(size_t step) {
    // With 6 frames and a step of 2 this shows 0, 2, 4 and then 0 again.
    for (size_t frame = 0;; frame = frame + step < itemDatas.size() ? frame + step : 0) {
        Texture* image = itemDatas[frame].Get();
        // A frame that has not arrived shows black and still takes its time.
        Show(image ? *image : Texture::Black());
        co_await Wait::Seconds(kFrameSeconds);
    }
}

void FuGuTextureEngine::Show(Texture& image) {
    meshRenderer->properties.SetTexture(ShaderName::MainTexture(), &image);
    meshRenderer->SetEnabled(true);
    SetGroundQuad(meshFilter->OwnMesh(), Rect::Between({}, image.Size()));
}

}  // namespace tamrel

#pragma once

#include "base/text.h"
#include "engine/render/texture.h"
#include "formats/visible_boxes.h"
#include "resources/models/file_item_data.h"

namespace tamrel {

class AssetBundleExternalFile;
class LoadRequest;
class ModelData;
class ModelSystem;

/// One frame of a 2D model.
class ModelItemData {
public:
    ModelItemData(const ModelData& md, Vector2 offset, int index)
        : offsetX(offset.x), offsetY(offset.y), my_index(index), md(md) {}

    const float offsetX, offsetY;  ///< In pixels.
    const int my_index;            ///< Within its record of the table.

    /// The black texture until its own has arrived. With `isEffect`, one that is on its way is loaded now, and one that
    /// the bundle lacks is null.
    Texture* GetTexture2D(bool isEffect);

    /// The part of a texture of this size that the frame shows, in pixels: all of it when the model does not say, or
    /// says of another size.
    Rect VisiblePart(Vector2 textureSize) const;

private:
    friend class ModelData;

    const ModelData& md;
    std::optional<PictureBox> visible;
    std::shared_ptr<LoadRequest> abr;
    Ref<Texture> texture2D;
};

/// The animations of one sprite character or effect. It loads for its first user, and is released a while after the
/// last has left. Its frames may be kept for as long as one is a user.
class ModelData final : public Shared, public FileItemData<ModelData> {
public:
    static constexpr double kKeepSeconds = 3;

    ModelData(std::string fileName, Ref<ModelSystem> system);

    /// Makes the callback a user. It runs when the model is loaded; at once when it is.
    void AddFinish(const Listener& callback);

    /// Null for a name that the model lacks. The first call of either for a name starts loading its textures.
    std::vector<ModelItemData>* GetAnimsByName(std::string_view name);
    ModelItemData* GetAnimByIndex(std::string_view name, int index);

    bool BundleLoaded() const;

private:
    friend class ModelSystem;

    struct Animation {
        std::vector<ModelItemData> frames;
        bool texturesRequested = false;
    };

    void abefFinish(AssetBundleExternalFile& file);
    void TextAbr_completed(LoadRequest& request);
    void ReadAnimation(ByteView table);
    void ReadVisibleBoxes();
    void RemoveCall() override;
    void RemoveTextureAndMaterial();

    Ref<ModelSystem> system;
    TextMap<Animation> modelAnims;
    std::shared_ptr<AssetBundleExternalFile> externalFile;  ///< Set from the first user until the release.
    std::shared_ptr<LoadRequest> textAbr;
};

}  // namespace tamrel

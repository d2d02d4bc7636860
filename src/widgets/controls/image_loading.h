#pragma once

#include "engine/io/http_client.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

class EngineAssetObjectCallBackD;

/// Fetches an image's sprite from a bundle or from the web, and holds it for as long as the image lives.
class ImageLoading final : public Image::Attachment {
public:
    explicit ImageLoading(Image& image) : image(image) {}
    ~ImageLoading() override;

    static ImageLoading& Of(Image& image);

    /// A new request blanks the image until its sprite arrives; the same request again is ignored. An empty path or
    /// name only blanks it.
    void SetSprite(const std::string& abPath, const std::string& spritename, Callback<void(Sprite*)> callBack,
                   bool nativeSize);

    /// Replaces a download that is still running. An image that is not running starts none.
    void SetNetSprite(std::string url, bool nativeSize);

    /// Lets go of the bundle and forgets the request. The image stays as it is.
    void SetTransparent();

private:
    void Show(Sprite& sprite);
    void OnDownloaded(const HttpResponse& response);

    Ref<Image> image;
    std::shared_ptr<EngineAssetObjectCallBackD> abcb;
    std::string abPath_1, spritename_1;
    bool _nativeSize = false;

    HttpDownload download;
    Owned<Texture> webTexture;
    Owned<Sprite> webSprite;
};

/// Shared by all grey images: a copy of the material of the first that asked.
inline Ref<Material> grayMaterila;

void SetGray(Image& image);

}  // namespace tamrel

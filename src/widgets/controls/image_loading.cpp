/*
 * Puts a sprite on an image from an asset bundle or from the web, through a helper attached to the
 * image that holds the request and what it loaded. Of makes the helper on first use and finds it
 * again when a result arrives. Result callbacks hold the image, not the helper, and do nothing
 * once the image is gone. Both routes end in Show, which applies the size choice stored with the
 * request.
 */
#include "widgets/controls/image_loading.h"

#include "base/limits.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "resources/pools/engine_asset_object.h"

namespace tamrel {
namespace {

constexpr double kStallSeconds = 30;

}  // namespace

ImageLoading::~ImageLoading() {
    download.Cancel();
    EngineAssetObjectCallBackD::Release(abcb);
}

ImageLoading& ImageLoading::Of(Image& image) {
    if (!image.attachment) image.attachment = std::make_unique<ImageLoading>(image);
    // An attachment of another class makes this cast throw std::bad_cast.
    return dynamic_cast<ImageLoading&>(*image.attachment);
}

void ImageLoading::SetSprite(const std::string& abPath, const std::string& spritename, Callback<void(Sprite*)> callBack,
                             bool nativeSize) {
    // A repeated request ends here, so its callback is not called and its size choice is not
    // stored.
    if (abPath == abPath_1 && spritename == spritename_1) return;
    if (abcb) {
        image->SetSprite(nullptr);
        image->SetOverrideSprite(nullptr);
    }
    // Also forgets the old names, so that after a blanking request the same sprite can be asked
    // for again.
    SetTransparent();
    if (abPath.empty() || spritename.empty()) return;
    abPath_1 = abPath;
    spritename_1 = spritename;
    _nativeSize = nativeSize;
    EngineAssetObjectCallBackD::Replace<Sprite>(abcb, abPath, spritename,
                                                [image = image, callBack = std::move(callBack)](Sprite& sprite) {
                                                    if (!image) return;
                                                    Of(*image).Show(sprite);
                                                    if (callBack) callBack(&sprite);
                                                });
}

void ImageLoading::SetTransparent() {
    EngineAssetObjectCallBackD::Release(abcb);
    abPath_1.clear();
    spritename_1.clear();
}

void ImageLoading::SetNetSprite(std::string url, bool nativeSize) {
    _nativeSize = nativeSize;
    // Comes before the running check, so an image that is not running still loses its old
    // download.
    download.Cancel();
    if (!image->Running()) return;
    const HttpRequest request{.url = std::move(url), .stallTimeout = kStallSeconds};
    download = Service<HttpClient>().Get(request, [image = image](HttpResponse& response) {
        if (image) Of(*image).OnDownloaded(response);
    });
}

/// Servers send a stand-in picture with an error status, so the body counts whatever the status is.
void ImageLoading::OnDownloaded(const HttpResponse& response) {
    if (response.status == 0) return;
    image->Guard([&] {
        // If decoding throws, the assignment has not happened and the earlier texture is kept.
        webTexture = Create<Texture>(DecodePicture(response.body, Limits::Current().pictureSide));
        webSprite = Create<Sprite>(*webTexture);
        Show(*webSprite);
    });
}

void ImageLoading::Show(Sprite& sprite) {
    image->SetSprite(&sprite);
    // Follows SetSprite, because the native size is that of the sprite now set.
    if (_nativeSize) image->SetNativeSize();
}

void SetGray(Image& image) {
    if (!grayMaterila) {
        grayMaterila = image.GetMaterial().Clone();
        // The keyword goes on the copy, so images that use the original material keep their
        // colours.
        grayMaterila->keywords.Set("ENGINE_UI_Gray", true);
    }
    image.SetMaterial(grayMaterila);
}

}  // namespace tamrel

/*
 * Turns a packaged picture file, or bytes handed over directly, into a texture that the image owns
 * and shows.
 */
#include "widgets/controls/path_raw_image.h"

#include "base/limits.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "engine/io/http.h"

namespace tamrel {

void PathRawImage::LoadTexture(std::string_view path) {
    // A file that cannot be read becomes empty data, so LoadWww handles it like an empty file.
    LoadWww(ReadPackagedFile(PathUnder(Config::streamingAssetsPath, path)).value_or(""));
}

void PathRawImage::LoadWww(ByteView datalist) {
    if (datalist.empty()) return LogInfo("-------streamingAssetsPath dont have matched image--------");
    Guard([&] {
        loaded = Create<Texture>(DecodePicture(datalist, Limits::Current().pictureSide));
        SetTexture(loaded.Get());
    });
}

}  // namespace tamrel

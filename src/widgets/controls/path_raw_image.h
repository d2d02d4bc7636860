#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

/// Shows a picture file of the packaged assets.
class PathRawImage : public RawImage {
public:
    /// Returns once the picture is shown. A file that is missing, empty or no picture is logged, and changes nothing.
    void LoadTexture(std::string_view path);
    void LoadWww(ByteView datalist);

private:
    Owned<Texture> loaded;
};

}  // namespace tamrel

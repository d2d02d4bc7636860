#pragma once

#include "engine/ui/graphics/image.h"

namespace tamrel {

/// An image that templates and scripts can tell from the others by its class.
class TamrelSprite : public Image {};

}  // namespace tamrel

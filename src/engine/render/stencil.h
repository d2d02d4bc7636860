#pragma once

#include "formats/shader_file.h"

namespace tamrel {

enum class StencilAction : uint8_t { Keep, Replace, Increment, Decrement };

/// How a draw uses the stencil buffer, which is cleared to zero along with depth. As it starts, not at all.
struct Stencil {
    Comparison test = Comparison::Always;  ///< A pixel is drawn where `reference` compares so to the stored value.
    uint8_t reference = 0;
    StencilAction action = StencilAction::Keep;  ///< What becomes of the stored value where a pixel is drawn.
    bool writesColor = true;

    bool operator==(const Stencil&) const = default;
};

}  // namespace tamrel

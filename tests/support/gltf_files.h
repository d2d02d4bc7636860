#pragma once

#include "base/bytes.h"

namespace tamrel {

/// A glTF document, complete in itself, of an upright bar that faces +z: 1 wide, 4 high and textured red below and
/// green above. The bone "hip" holds its lower half and "hip/knee" its upper half. In the clip "Stand" it is still;
/// in "Run1" the knee turns in one second until the upper half points along glTF's +x.
Bytes BendingBarGltf();

}  // namespace tamrel

#pragma once

#include "base/geometry.h"

namespace tamrel {

class Transform;

/// Gives a transform a position and a parent, which may be null. `resetFirst` begins by making it a root at the origin.
///
/// | type | steps                           |
/// | 1    | world position, then the parent |
/// | 2    | the parent, then world position |
/// | 3    | local position, then the parent |
/// | 4    | the parent, then local position |
/// | 5    | no parent, then world position  |
///
/// Any other type does neither.
void Place(Transform& transform, Vector3 position, int type, Transform* parent, bool keepWorldPlace, bool resetFirst);

}  // namespace tamrel

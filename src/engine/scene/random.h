#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace tamrel {

/// The main thread's shared generator. Not for secrets.
class Random {
public:
    static void Seed(uint32_t seed);

    /// From `min` up to but not including `max`; `min` when the two are equal.
    static int Integer(int min, int max);
    static float Between(float min, float max);
    static Vector3 InsideUnitSphere();
};

}  // namespace tamrel

#include "devtools/editor/gizmos.h"

namespace tamrel {

void Gizmos::DrawWireBox(Vector3 center, Vector3 size) {
    // A corner's number has a bit for each axis; an edge joins two corners that differ in one.
    const auto corner = [&](int bits) { return center + size * (Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f); };
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis)) DrawLine(corner(bits), corner(bits | axis));
}

}  // namespace tamrel

#include "core/bridges/placement.h"

#include "engine/scene/transform.h"

namespace tamrel {

void Place(Transform& transform, Vector3 position, int type, Transform* parent, bool keepWorldPlace, bool resetFirst) {
    if (resetFirst) {
        transform.SetParent(nullptr, false);
        transform.SetPosition({});
    }
    // A new parent can wake a script that destroys the object.
    if (!transform.Alive()) return;

    if (type == 1) transform.SetPosition(position);
    if (type == 3) transform.SetLocalPosition(position);
    if (type >= 1 && type <= 4) transform.SetParent(parent, keepWorldPlace);
    if (type == 5) transform.SetParent(nullptr);
    if (type == 2 || type == 5) transform.SetPosition(position);
    if (type == 4) transform.SetLocalPosition(position);
}

}  // namespace tamrel

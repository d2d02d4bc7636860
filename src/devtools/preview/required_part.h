#pragma once

#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// The component of the object at a path under `root`. Fails when there is none.
template <class T>
T& RequiredPart(const SceneObject& root, std::string_view path) {
    const Transform* child = root.GetTransform().Find(path);
    T* part = child ? child->Owner().GetComponent<T>() : nullptr;
    if (!part) throw Error("\"{}/{}\" is missing, or lacks its component", root.Path(), path);
    return *part;
}

}  // namespace tamrel

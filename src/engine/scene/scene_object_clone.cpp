/*
 * Clones a tree while the copy is still outside any scene, so that its components have their
 * settings before they can wake. Components are made anew by their `createAnother`, and their
 * registered settings are then written over. `copies` leads from each original object and
 * component to its counterpart, and `Enter` places the finished tree.
 */
#include <unordered_map>

#include "engine/object/type_info.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

/// Copies a tree in two passes, shape and then settings, so that any setting can refer to any copy.
class SceneObject::Cloner {
public:
    void CopyShape(const SceneObject& original, SceneObject& copy) {
        copy.layer = original.layer;
        copy.activeSelf = original.activeSelf;
        copies[&original] = &copy;
        for (Component* component : original.components) {
            Component& added = copy.AddComponent(component->createAnother);
            copies[component] = &added;
            components.emplace_back(component, &added);
        }
        for (const SceneObject* child : original.Children()) {
            SceneObject& childCopy = NewTemplate(child->name);
            // Linked before its own contents are made, so that after an error further down it
            // already belongs to the tree that `Clone` destroys.
            childCopy.Link(&copy, nullptr);
            CopyShape(*child, childCopy);
        }
    }

    void CopySettings() {
        for (const auto& [original, copy] : components) {
            for (const PropertyInfo* setting : original->Type()->Settings())
                Transfer(*setting, static_cast<Reflected*>(original), static_cast<Reflected*>(copy));
            // The setting holds angles, which are not exact.
            if (auto* transform = dynamic_cast<Transform*>(original))
                copy->GetTransform().SetLocalRotation(transform->LocalRotation());
        }
    }

private:
    // Redirects inside the write, so that the value already leads to the copies when `Write`
    // returns.
    void Transfer(const PropertyInfo& setting, void* from, void* to) {
        setting.accessor->Write(to, [&](void* value) {
            setting.accessor->Read(from, [&](const void* source) { setting.type->assign(value, source); });
            Redirect(*setting.type, value);
        });
    }

    // If a setting refers to a child in the tree, the lookup finds that child's copy and stores
    // it. A null reference, or one to something outside the tree, is not in `copies` and stays as
    // it is. Lists, optionals and records are searched at any nesting; a record's fields are
    // transferred onto themselves just to reach the references in them.
    void Redirect(const ValueType& type, void* value) {
        if (type.kind == ValueKind::Instance) {
            const auto found = copies.find(type.instance.load(value));
            if (found != copies.end()) type.instance.store(value, found->second);
        } else if (type.kind == ValueKind::List || type.kind == ValueKind::Optional) {
            for (size_t i = 0; i < type.list.size(value); ++i) Redirect(*type.element, type.list.at(value, i));
        } else if (type.kind == ValueKind::Record) {
            for (const PropertyInfo* field : type.Registered().Settings()) Transfer(*field, value, value);
        }
    }

    std::unordered_map<const Reflected*, Reflected*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

SceneObject& SceneObject::Clone(const SceneObject& original, Transform* parent) {
    Owned<SceneObject> copy = NewTemplate(original.name);
    Cloner cloner;
    cloner.CopyShape(original, *copy);
    cloner.CopySettings();
    return copy.Release()->Enter(parent);
}

}  // namespace tamrel

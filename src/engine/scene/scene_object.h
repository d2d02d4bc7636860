#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/object/value_type.h"
#include "engine/scene/siblings.h"
#include "engine/scene/transform.h"

namespace tamrel {

class Scene;

/// A named node of a scene, which does what its components do. A tree that is in no scene is a template: it is never
/// active, and exists to be cloned.
class SceneObject final : public Object {
    // First, so that what a walk down the tree reads shares two cache lines: a pool parks and takes back whole trees,
    // each of them last touched long ago.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    bool mayHearParentChanges = true;  ///< False once every component has shown that it does not listen.
    bool plainTransform = true;        ///< Which hears nothing of its object turning active.
    int layer = 0;
    Transform* transform = nullptr;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  ///< Set on roots only.
    std::vector<Component*> components;
    Siblings children;

public:
    /// No tree is deeper than this, so walking one recursively is safe.
    static constexpr int kMaxDepth = 200;
    static constexpr int kLayerCount = 32;

    /// Makes an object under `parent`, or at the top of the active scene.
    static SceneObject& New(std::string name, Transform* parent = nullptr);

    /// Makes an object that is in no scene.
    static SceneObject& NewTemplate(std::string name);

    /// The first active object with this name; "a/b" is a child b of such an a, and "/a" is a root.
    static SceneObject* Find(std::string_view path);

    /// Copies the tree with its components' settings, under `parent` with its local place, or into the active scene.
    /// References inside the tree lead to the copies. The copy has the same name.
    static SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);

    std::string name;

    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Label() const override { return name; }

    int Layer() const { return layer; }
    void SetLayer(int to);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    Transform& GetTransform() const { return *transform; }
    SceneObject* Parent() const { return parent; }
    Scene* GetScene() const;

    /// Copy either list before running anything that might change it.
    const std::vector<SceneObject*>& Children() const { return children.All(); }
    const std::vector<Component*>& Components() const { return components; }

    /// The component wakes before this returns when the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent([]() -> Object* { return new T; }));
    }
    Component& AddComponent(const TypeInfo& type);

    /// `T` is a component class or an interface that components implement.
    template <class T>
    T* GetComponent() const {
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// Looks here first and then upwards, inactive objects included.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Goes through this object's components and then, depth first, those of the children that are switched on, or of
    /// all children. `visit` must not change the tree.
    void VisitComponents(bool includeInactive, FunctionRef<void(Component&)> visit) const;

    /// Calls the registered method or message of this name on every component that has one which takes the text, or
    /// takes nothing. Tells whether any did.
    bool Send(std::string_view message, std::string_view text = {});

    /// Moves a root into a scene, where it wakes.
    void MoveTo(Scene& destination) { MoveTogether({this}, destination); }

    /// Moves roots into a scene. All are there and active before the first one wakes, so each can find the others.
    static void MoveTogether(const std::vector<SceneObject*>& roots, Scene& destination);

    /// Makes the tree that this object is in outlive the loading and unloading of scenes.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    class Cloner;

    explicit SceneObject(std::string name);

    /// Puts a new tree under the parent or into the active scene; destroys it when that fails.
    SceneObject& Enter(Transform* newParent);

    Component& AddComponent(Object* (*create)());
    Component& ReplaceTransform(Transform& replacement);

    Siblings* OwnSiblings() const;
    void Link(SceneObject* newParent, Scene* newScene);
    void RequireRoomUnder(const SceneObject& newParent) const;
    int Height() const;
    void AnnounceParentChange();
    void AnnounceChildrenChange();
    void Announce(void (Component::*callback)());

    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);

    void Dispose() override;
    void FinishTree();
    void RetireTree();

    Siblings::Place place;
};

}  // namespace tamrel

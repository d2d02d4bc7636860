#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/object/object.h"
#include "engine/scene/siblings.h"

namespace tamrel {

class Engine;

/// A set of trees that are loaded and unloaded together. Destroying it destroys them.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;

    std::string Label() const override { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots.All(); }
    bool Unloading() const { return unloading; }

private:
    friend class SceneObject;

    void Dispose() override;

    Siblings roots;
    bool unloading = false;
};

enum class SceneMode {
    Replace,  ///< Unloads every other scene, and becomes the active one.
    Add,
};

/// The loaded scenes.
class Scenes {
public:
    using Trees = std::vector<Owned<SceneObject>>;

    explicit Scenes(Engine& engine);

    /// Gives the trees of the scene with this name, as templates; fails when there is no such scene.
    Callback<Trees(std::string_view name)> read;

    /// The scenes that the program is built with; a scene's build number is its place here.
    std::vector<std::string> buildOrder;

    /// Where new objects go. When the active scene is unloaded, the oldest remaining one takes its place.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }

    /// The scene of the objects that are kept across scene loads. It is never unloaded.
    Scene& Kept();

    std::vector<Scene*> All() const;
    Scene* Find(std::string_view name) const;
    Scene& Create(std::string name);

    /// A scene that cannot be read is an error that leaves everything as it was.
    Scene& Load(std::string_view name, SceneMode mode = SceneMode::Replace);
    Scene& Load(int buildNumber, SceneMode mode = SceneMode::Replace);
    void Unload(std::string_view name);

    /// These take place at the start of the next frame, in the order asked for; `done` follows when they succeed.
    void LoadLater(std::string name, SceneMode mode = SceneMode::Replace, Action done = {});
    void UnloadLater(std::string name, Action done = {});

    const std::string& NameOf(int buildNumber) const;

private:
    Engine& engine;
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active, kept;
};

}  // namespace tamrel

/*
 * Creates, loads, finds and unloads scenes, and takes down the trees of a scene that ends. A load
 * reads the trees first, then destroys the other scenes if it replaces them, and finally moves all
 * new trees into a fresh scene together. `loaded` can hold null entries for scenes that are gone;
 * All() leaves them out and Create() sweeps them away. The Later calls post the same work to the
 * main thread.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

void Scene::Dispose() {
    // The flag stops a second call, and also makes Active() pass over this scene while callbacks
    // run.
    if (std::exchange(unloading, true)) return;
    for (SceneObject* root : std::vector(Roots())) Destroy(root);
    // What is left is in the middle of its own destruction, or was put here by a callback just now.
    while (roots.Size() > 0) {
        SceneObject& root = *Roots().back();
        // Destroy returns at once for an object that is already dying and would leave it in the
        // list, so it is this unlinking that lets the loop end.
        root.Link(nullptr, nullptr);
        Destroy(&root);
    }
    Retire();
}

Scenes::Scenes(Engine& engine) : engine(engine) {}

Scene& Scenes::Active() {
    const auto isOpen = [&](const Scene* scene) { return scene && scene != kept && !scene->Unloading(); };
    if (!isOpen(active)) {
        // `loaded` is in order of creation, so the first open scene is the oldest. When none is
        // open, a new one is made.
        const auto oldest = std::ranges::find_if(loaded, isOpen);
        active = oldest != loaded.end() ? *oldest : Ref(Create(""));
    }
    return *active;
}

Scene& Scenes::Kept() {
    if (!kept) kept = Create("(kept)");
    return *kept;
}

std::vector<Scene*> Scenes::All() const {
    std::vector<Scene*> scenes(loaded.begin(), loaded.end());
    std::erase(scenes, nullptr);
    return scenes;
}

Scene* Scenes::Find(std::string_view name) const {
    for (Scene* scene : All())
        if (scene->name == name && scene != kept) return scene;
    return nullptr;
}

Scene& Scenes::Create(std::string name) {
    std::erase(loaded, nullptr);
    return *loaded.emplace_back(tamrel::Create<Scene>(std::move(name)));
}

Scene& Scenes::Load(std::string_view name, SceneMode mode) {
    if (!read) throw Error("there is no scene \"{}\"", name);
    // Reading comes before any destruction, so a failure here changes nothing. The name is copied
    // because the view may point into a scene that is destroyed below.
    Trees trees = read(name);
    std::string ownName(name);
    if (mode == SceneMode::Replace) {
        for (Scene* old : All())
            if (old != kept) Destroy(old);
    }

    Scene& scene = Create(std::move(ownName));
    // Set before the trees move in, so that objects created by their callbacks go to the new
    // scene.
    if (mode == SceneMode::Replace) active = scene;
    std::vector<SceneObject*> roots;
    for (Owned<SceneObject>& tree : trees) roots.push_back(tree.Release());
    SceneObject::MoveTogether(roots, scene);
    return scene;
}

Scene& Scenes::Load(int buildNumber, SceneMode mode) {
    return Load(NameOf(buildNumber), mode);
}

const std::string& Scenes::NameOf(int buildNumber) const {
    if (buildNumber < 0 || buildNumber >= std::ssize(buildOrder)) throw Error("there is no scene {}", buildNumber);
    return buildOrder[buildNumber];
}

void Scenes::Unload(std::string_view name) {
    Scene* scene = Find(name);
    if (!scene) throw Error("the scene \"{}\" is not loaded", name);
    Destroy(scene);
}

void Scenes::LoadLater(std::string name, SceneMode mode, Action done) {
    engine.MainThread().Post([this, name = std::move(name), mode, done = std::move(done)] {
        Load(name, mode);
        if (done) done();
    });
}

void Scenes::UnloadLater(std::string name, Action done) {
    engine.MainThread().Post([this, name = std::move(name), done = std::move(done)] {
        Unload(name);
        if (done) done();
    });
}

}  // namespace tamrel

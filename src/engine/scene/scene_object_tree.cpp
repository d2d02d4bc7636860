// How a scene object joins, leaves, turns active and ends. Callbacks may do any of these again from the inside, so
// each step first settles the flags of the whole tree, and only then lets the components catch up with them.
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace tamrel {

// A scene is stored only on a root. Its children ask upwards, so moving a root takes its whole
// tree along without touching them.
Scene* SceneObject::GetScene() const {
    return parent ? parent->GetScene() : scene;
}

Siblings* SceneObject::OwnSiblings() const {
    return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    // The old list is looked up before `parent` and `scene` change, because OwnSiblings reads
    // both. With neither set there is no list, and `place` then means nothing.
    if (Siblings* old = OwnSiblings()) old->Remove(place);
    parent = newParent;
    scene = newScene;
    if (Siblings* joined = OwnSiblings()) place = joined->Append(*this);
}

int SceneObject::Height() const {
    int below = 0;
    for (const SceneObject* child : Children()) below = std::max(below, child->Height());
    return below + 1;
}

void SceneObject::RequireRoomUnder(const SceneObject& newParent) const {
    const auto refuse = [&](std::string_view why) {
        throw Error("\"{}\" cannot go under \"{}\": {}", name, newParent.name, why);
    };
    if (newParent.dying) refuse("that is being destroyed");
    // Height counts the object itself, and the loop adds one for each object from the new parent
    // up. A tree of height 2 under an object that has one parent gives 2 + 2 = 4.
    int depth = Height();
    for (const SceneObject* above = &newParent; above; above = above->parent, ++depth)
        if (above == this) refuse("it would be its own parent");
    if (depth > kMaxDepth) refuse(fmt::format("the tree would be more than {} deep", kMaxDepth));
}

// Links every root and settles all the flags before the first Synchronise, so a callback in one
// tree finds the other trees already in the destination.
void SceneObject::MoveTogether(const std::vector<SceneObject*>& roots, Scene& destination) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        if (root->parent) throw Error("\"{}\" cannot change scenes without its parent", root->Path());
        // A root that is already there keeps its place among the others instead of going to the
        // end.
        if (root->dying || root->scene == &destination) continue;
        root->Link(nullptr, &destination);
        root->UpdateActiveFlags(affected);
    }
    for (Component* component : affected) component->Synchronise();
}

void SceneObject::KeepAcrossScenes() {
    // Only a root can change scenes, so a child passes the request up.
    parent ? parent->KeepAcrossScenes() : MoveTo(Service<Scenes>().Kept());
}

void SceneObject::Announce(void (Component::*callback)()) {
    // By index, with the size read anew, since a callback may add components and so move the
    // array.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component->awake && !component->finished) component->Guard([&] { (component->*callback)(); });
    }
}

void SceneObject::AnnounceParentChange() {
    if (mayHearParentChanges) {
        Announce(&Component::OnParentChanged);
        // Asked again after the callbacks. Once every component is deaf, later changes skip this
        // object's components but still reach its children.
        mayHearParentChanges =
            std::ranges::any_of(components, [](const Component* component) { return !component->deafToParentChanges; });
    }
    for (size_t i = 0; i < Children().size(); ++i) Children()[i]->AnnounceParentChange();
}

void SceneObject::AnnounceChildrenChange() {
    Announce(&Component::OnChildrenChanged);
}

void SceneObject::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Synchronise();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // A root in no scene, such as a template, is inactive whatever its own switch says.
    const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : scene != nullptr);
    // The flags below depend on this one, so when it stays the same the walk can end here.
    if (std::exchange(activeInHierarchy, active) == active) return;
    if (!plainTransform) transform->OnActiveChanged();
    // The transform, which comes first, has no life cycle.
    affected.insert(affected.end(), components.begin() + 1, components.end());
    // The children come last because each reads the new flag of its parent.
    for (SceneObject* child : Children()) child->UpdateActiveFlags(affected);
}

void SceneObject::Dispose() {
    if (std::exchange(dying, true)) return;
    // `dying` is set by now, so this turns the whole tree inactive before its components finish.
    RefreshActive();
    FinishTree();
    // A callback may have destroyed the parent in the meantime, and its RetireTree then covered
    // this object too.
    if (!Alive()) return;

    // Link clears `parent`, which is still needed for the announcement at the end.
    SceneObject* oldParent = parent;
    Link(nullptr, nullptr);
    RetireTree();
    if (oldParent) oldParent->AnnounceChildrenChange();
}

void SceneObject::FinishTree() {
    dying = true;
    // Walks over copies, because callbacks may change the lists themselves.
    for (Component* component : std::vector(components)) component->Finish();
    // A callback may still rescue a child, by giving it another parent before its turn.
    for (SceneObject* child : std::vector(Children()))
        if (child->parent == this) child->FinishTree();
}

void SceneObject::RetireTree() {
    for (SceneObject* child : Children()) child->RetireTree();
    for (Component* component : components) component->Retire();
    Retire();
}

}  // namespace tamrel

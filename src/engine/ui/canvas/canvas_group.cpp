/*
 * Combines nested groups into one state and passes changes down the tree. Setters act only on a
 * new value: alpha marks the drawing order dirty, while the two flags set here also tell the
 * running UI components below.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas/canvas_system.h"

namespace tamrel {

void CanvasGroup::SetAlpha(float to) {
    if (Change(alpha, std::clamp(to, 0.0f, 1.0f))) MarkDirty();
}

Tween& CanvasGroup::FadeTo(float end, float seconds) {
    return Animate(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

void CanvasGroup::SetIgnoresParentGroups(bool on) {
    if (Change(ignoreParentGroups, on)) Announce();
}

void CanvasGroup::SetInteractable(bool on) {
    if (Change(interactable, on)) Announce();
}

void CanvasGroup::Announce() {
    MarkDirty();
    for (UIComponent* listener : Owner().GetComponentsInChildren<UIComponent>())
        if (listener->Running()) listener->OnGroupChanged();
}

void CanvasGroup::MarkDirty() {
    if (Owner().ActiveInHierarchy()) Service<CanvasSystem>().MarkOrderDirtyUnder(Owner());
}

GroupState GroupState::Inside(const CanvasGroup& group) const {
    // A group that ignores its parents starts from the defaults, so nothing above it counts.
    // Otherwise alphas multiply, 0.5 inside 0.5 giving 0.25, and a flag that is false outside
    // stays false inside.
    const GroupState outer = group.IgnoresParentGroups() ? GroupState() : *this;
    return {outer.alpha * group.Alpha(), outer.interactable && group.Interactable(),
            outer.blocksRaycasts && group.blocksRaycasts};
}

GroupState InheritedGroup(const SceneObject& object) {
    // Goes up to the root first, so that the outermost group is applied first.
    const GroupState outer = object.Parent() ? InheritedGroup(*object.Parent()) : GroupState();
    const CanvasGroup* group = FindRunning<CanvasGroup>(object);
    return group ? outer.Inside(*group) : outer;
}

}  // namespace tamrel

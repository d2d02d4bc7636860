#pragma once

#include "engine/ui/layout/ui_component.h"

namespace tamrel {

class Tween;

/// Fades, or takes out of play, everything on its object and under it.
class CanvasGroup final : public UIComponent {
public:
    bool blocksRaycasts = true;  ///< False lets the pointer through.

    float Alpha() const { return alpha; }
    void SetAlpha(float to);
    Tween& FadeTo(float end, float seconds);

    /// False turns the controls off; they still stop the pointer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);

    bool IgnoresParentGroups() const { return ignoreParentGroups; }
    void SetIgnoresParentGroups(bool on);

private:
    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }
    void Announce();
    void MarkDirty();

    float alpha = 1;
    bool interactable = true;
    bool ignoreParentGroups = false;
};

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// What holds inside the group, when this holds around it.
    GroupState Inside(const CanvasGroup& group) const;
};

/// What the groups on the object and above it come to.
GroupState InheritedGroup(const SceneObject& object);

}  // namespace tamrel

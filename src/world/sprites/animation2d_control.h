#pragma once

#include <map>

#include "world/sprites/sprite_anim_controller.h"

namespace tamrel {

/// The frame clock of a figure, in real time. It keeps all the figure's parts on the same frame.
class Animation2dControl : public Component {
public:
    /// The part whose frame count says where an animation ends. Without one, the clock waits.
    Ref<SpriteAnimController> mainSprite;

    std::string curAnimName;
    float animTime = 0;      ///< Seconds a frame.
    double curAnimTime = 0;  ///< When the last step was.
    int curAnimIndex = 0, lastAnimIndex = 0;
    bool isLoopAnim = false;
    bool Speed = false;        ///< True is paused.
    float scaleAnimation = 0;  ///< Kept for the scripts.

    /// The part of this type; a new one is made on `go`, or on a new object. It follows the clock once it has a model.
    SpriteAnimController& CreateSpriteAnim(int type, bool effect, SceneObject* go);

    void ChangeAnimation(const std::string& name, float norTime, bool isloopAnim);
    void SetAnimByName(std::string_view name, int index) const;
    void ChangeAnimationSpeedAll(float speed);
    void ChangeAnimationSpeed(int type, float speed) const;

    // For the parts.
    void SetItemAnim(SpriteAnimController& part);
    void RemoveItemAnim(const SpriteAnimController& part) { std::erase(list, &part); }

private:
    void Tick(const Frame& frame) override;
    void ShowNewFrame();

    std::map<int, Ref<SpriteAnimController>> controllerDic;
    std::vector<Ref<SpriteAnimController>> list;
};

/// Lets an animation event end the effect that it is part of.
class AnimEvent : public Component {
public:
    void DestroyOwner() const;
};

}  // namespace tamrel

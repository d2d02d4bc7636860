#pragma once

#include <queue>

#include "engine/ui/graphics/image.h"

namespace tamrel {

/// An experience bar on its object's filled image. It runs up to one queued target after another, and starts again
/// from empty when it is full. A target below the fill is reached only directly.
class ExpSlider : public Component {
public:
    float speed = 3;  ///< Fill per second.
    float curValue = 0;
    Action callBack;            ///< Runs when the fill has run up to a target.
    Ref<RectTransform> handle;  ///< A marker at the fill's end.
    int hanleWidth = 498;       ///< How far the marker travels from empty to full.

    void AddQueue(float value, bool isDirect) { valueQueue.push({value, isDirect}); }
    void SetSlider(float value);
    void ActiveHandle(bool active);

private:
    struct ExpData {
        float value = 0;
        bool isDirect = false;
    };

    void Awake() override;
    void Tick(const Frame& frame) override;

    void SetValue(float value);
    void RunOn(float seconds);
    void TakeNextTarget();

    std::queue<ExpData> valueQueue;
    ExpData targetValue;
    Ref<Image> fill;
};

}  // namespace tamrel

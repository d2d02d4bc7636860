#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

/// Cycles through its sprites at twelve a second of game time, in step with every other of its length.
class AnimSprite : public Component {
public:
    std::vector<Ref<Sprite>> sprites;
    Ref<Image> img;
    int count = 0;  ///< It stays still unless this is the number of sprites when it starts.

    void SetIndex(int index);

private:
    void Start() override { active = img && count > 0 && count == std::ssize(sprites); }
    void Tick(const Frame& frame) override;

    bool active = false;
    int cur_index = -1;
};

/// Plays its sprites on its object's image, which is invisible until then.
class SpriteEffect : public Component {
public:
    std::vector<Ref<Sprite>> sprites;
    float interval = 0.05f;
    bool loop = false;

    /// Without `finish`, the earlier one holds. With none at all, a single run ends on its last sprite.
    void Play(Action finish);
    void Pause() { isStart = false; }
    void Clear();

private:
    void Start() override;
    void Tick(const Frame& frame) override;

    void Reset(bool playing);
    void ShowFrame(size_t index);

    Ref<Image> img;
    bool isStart = false;
    float timegoing = 0;
    size_t curIndex = 0;
    Action complete;
};

}  // namespace tamrel

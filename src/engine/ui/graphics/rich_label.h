#pragma once

#include "engine/ui/graphics/text.h"

namespace tamrel {

class Sprite;

/// A text that also draws its `<sprite=n>` tags, and tells which character or `<link=id>` is under the pointer.
class RichLabel : public Text {
public:
    /// The sprite sheet that the tags index. A tag without a sprite leaves its room empty.
    const std::vector<Ref<Sprite>>& Sprites() const { return sprites; }
    void SetSprites(std::vector<Ref<Sprite>> to);

    /// The index of the visible character, or of the link, under a screen point; -1 when there is none.
    int CharacterAt(Vector2 screenPoint, const Camera* camera);
    int LinkAt(Vector2 screenPoint, const Camera* camera);

    /// The index in the sprite sheet; -1 for a character that is no sprite.
    int SpriteOf(int character);

    int LinkCount() { return static_cast<int>(Layout().Links().size()); }
    std::string LinkId(int link) { return Link(link).id; }
    std::string LinkText(int link);

protected:
    void AddLayers(std::vector<GraphicLayer>& all) override;

private:
    const TextLink& Link(int index);

    std::vector<Ref<Sprite>> sprites;
};

}  // namespace tamrel

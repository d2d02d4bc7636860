/*
 * Finds characters, links and inline sprites through the text's current layout, and draws the
 * sprites in layers beside the glyphs. Each query goes through Layout(), so it may lay the text
 * out first.
 */
#include "engine/ui/graphics/rich_label.h"

#include "engine/object/bind.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tamrel {

void RichLabel::SetSprites(std::vector<Ref<Sprite>> to) {
    sprites = std::move(to);
    SetVerticesDirty();
}

int RichLabel::CharacterAt(Vector2 screenPoint, const Camera* camera) {
    const auto local = GetRectTransform().ScreenToLocal(screenPoint, camera);
    return local ? Layout().CharacterAt(*local) : -1;
}

int RichLabel::LinkAt(Vector2 screenPoint, const Camera* camera) {
    const auto local = GetRectTransform().ScreenToLocal(screenPoint, camera);
    return local ? Layout().LinkAt(*local) : -1;
}

int RichLabel::SpriteOf(int character) {
    const auto pictures = Layout().Pictures();
    const auto found = std::ranges::find(pictures, character, &InlinePicture::character);
    return found == pictures.end() ? -1 : found->sprite;
}

std::string RichLabel::LinkText(int link) {
    const TextLink& found = Link(link);
    return Layout().TextOf(found);
}

const TextLink& RichLabel::Link(int index) {
    if (index < 0 || index >= LinkCount()) throw Error("there is no link {}: the text has {}", index, LinkCount());
    // The reference points into the layout, so use it before the text changes.
    return Layout().Links()[index];
}

void RichLabel::AddLayers(std::vector<GraphicLayer>& all) {
    const TextLayout& laid = Layout();
    for (const InlinePicture& picture : laid.Pictures()) {
        // The cast makes a negative index huge, so one comparison rejects both -1 and an index
        // past the end.
        Sprite* sprite = static_cast<size_t>(picture.sprite) < sprites.size() ? sprites[picture.sprite].Get() : nullptr;
        if (!sprite || picture.character >= laid.ShownCount()) continue;
        Texture* texture = sprite->GetTexture();
        if (!texture) {
            // The picture is left out for now; the bound event has the mesh built again.
            sprite->bound.AddOnce(Bind(this, &Graphic::SetVerticesDirty));
            continue;
        }
        // Sprites with the same texture share a layer. The search passes over the first layer, so
        // the list must not be empty on entry.
        auto layer =
            std::find_if(all.begin() + 1, all.end(), [&](const GraphicLayer& each) { return each.texture == texture; });
        if (layer == all.end()) layer = all.insert(layer, {.texture = texture});
        // White keeps the sprite's own colours, while the alpha lets it fade with the text.
        layer->mesh.AddQuad(laid.BoxOf(picture), sprite->Uv(), ToColor32({1, 1, 1, GetColor().a}));
    }
}

}  // namespace tamrel

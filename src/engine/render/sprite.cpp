/*
 * Resolves a sprite's texture and shape, either at construction or through an atlas. The first
 * GetTexture on a sprite that only names its atlas registers it with AtlasBinder, which sends one
 * request per atlas in the late phase. Receive then copies the entry's shape and the atlas texture
 * into each waiting sprite and raises `bound`.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace tamrel {
namespace {

SpriteShape FittedTo(const Texture& texture, SpriteShape shape) {
    if (shape.rect.width == 0 && shape.rect.height == 0) shape.rect = Rect::Between({}, texture.Size());
    if (!(shape.pixelsPerUnit > 0)) throw Error("pixelsPerUnit must be above 0, got {}", shape.pixelsPerUnit);
    return shape;
}

}  // namespace

Sprite::Sprite(Texture& texture, SpriteShape shape)
    : SpriteShape(FittedTo(texture, std::move(shape))), texture(texture) {}

Texture* Sprite::GetTexture() const {
    // The first call sets `waiting`, so later calls do not register the sprite again. It is
    // cleared when the picture arrives, and stays set when the atlas turns out not to have it.
    if (!texture && !atlasName.empty() && !std::exchange(waiting, true))
        Service<AtlasBinder>().Await(const_cast<Sprite&>(*this));
    return texture;
}

Rect Sprite::Uv() const {
    const Texture* whole = GetTexture();
    // A rectangle from (64, 0) to (128, 32) in a 256x128 texture gives (0.25, 0) to (0.5, 0.25).
    return whole ? Rect::Between(rect.Min() / whole->Size(), rect.Max() / whole->Size()) : Rect{0, 0, 1, 1};
}

const SpriteAtlas::Entry* SpriteAtlas::Find(std::string_view spriteName) const {
    const auto found = std::ranges::find(entries, spriteName, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const Entry* entry = Find(spriteName);
    if (!entry || !texture) return nullptr;
    Sprite& sprite = Create<Sprite>(*texture, *entry);
    sprite.name = spriteName;
    return &sprite;
}

AtlasBinder::AtlasBinder(Engine& engine) {
    // Textures are wanted in the middle of drawing, where it is not safe to load anything.
    engine.On(Phase::Late).Add([this](const Frame&) { SendRequests(); });
}

void AtlasBinder::Await(Sprite& sprite) {
    auto request = std::ranges::find(requests, sprite.atlasName, &Request::atlasName);
    if (request == requests.end()) request = requests.insert(request, {sprite.atlasName});
    request->sprites.emplace_back(sprite);
}

void AtlasBinder::SendRequests() {
    while (!atlasRequested.Empty()) {
        const auto request = std::ranges::find(requests, false, &Request::sent);
        if (request == requests.end()) return;
        request->sent = true;
        // A listener may answer during Raise, and Receive then erases the request. Hence the name
        // is copied, `sent` is set beforehand and the search starts anew on each turn.
        const std::string atlasName = request->atlasName;
        atlasRequested.Raise(atlasName, [atlasName](SpriteAtlas* atlas) {
            if (auto* binder = Engine::FindService<AtlasBinder>()) binder->Receive(atlasName, atlas);
        });
    }
}

void AtlasBinder::Receive(const std::string& atlasName, const SpriteAtlas* atlas) {
    const auto request = std::ranges::find(requests, atlasName, &Request::atlasName);
    if (request == requests.end()) return;
    // The sprites are moved out and the request erased before `bound` is raised, since a handler
    // that asks for a texture can add to `requests`.
    const std::vector<Ref<Sprite>> sprites = std::move(request->sprites);
    requests.erase(request);

    for (Sprite* sprite : sprites) {
        if (!sprite) continue;
        // Takes "star" from "ui/star". Without a slash, rfind gives npos, and adding 1 wraps it to
        // 0, which keeps the whole name.
        const std::string_view lastName = std::string_view(sprite->name).substr(sprite->name.rfind('/') + 1);
        const SpriteAtlas::Entry* entry = atlas && atlas->GetTexture() ? atlas->Find(lastName) : nullptr;
        if (!entry) {
            LogWarning("sprite \"{}\" was not found in atlas \"{}\"", sprite->name, atlasName);
            continue;
        }
        static_cast<SpriteShape&>(*sprite) = FittedTo(*atlas->GetTexture(), *entry);
        sprite->texture = atlas->GetTexture();
        sprite->waiting = false;
        sprite->bound.Raise();
    }
}

}  // namespace tamrel

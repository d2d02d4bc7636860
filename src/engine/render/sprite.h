#pragma once

#include <vector>

#include "base/event.h"
#include "engine/render/texture.h"

namespace tamrel {

class Engine;

/// Where a sprite lies in its texture, and how it is laid out.
struct SpriteShape {
    Rect rect;                  ///< In pixels. An empty one stands for the whole texture.
    Vector2 pivot{0.5f, 0.5f};  ///< As a share of the rectangle.
    Vector4 border;             ///< The pixels at the left, bottom, right and top that do not stretch.
    float pixelsPerUnit = 100;
};

/// A part of a texture.
class Sprite : public Asset, public SpriteShape {
public:
    explicit Sprite(Texture& texture, SpriteShape shape = {});

    /// A sprite whose picture is the one of its name in an atlas, which is asked for when the texture is first wanted.
    explicit Sprite(std::string atlasName) : atlasName(std::move(atlasName)) {}

    /// Raised when the atlas has arrived, and with it the texture and the shape.
    Event<> bound;

    /// Null when it has been destroyed, or has yet to arrive.
    Texture* GetTexture() const;

    /// The rectangle in texture coordinates.
    Rect Uv() const;

private:
    friend class AtlasBinder;

    Ref<Texture> texture;
    std::string atlasName;
    mutable bool waiting = false;
};

/// Named sprites that share a texture.
class SpriteAtlas : public Asset {
public:
    struct Entry : SpriteShape {
        std::string name;
    };

    SpriteAtlas(Texture& texture, std::vector<Entry> entries) : texture(texture), entries(std::move(entries)) {}

    Texture* GetTexture() const { return texture; }
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(std::string_view spriteName) const;

    /// Makes a new sprite, which is the caller's. Null when there is none of that name.
    Sprite* GetSprite(std::string_view spriteName) const;

private:
    Ref<Texture> texture;
    std::vector<Entry> entries;
};

/// Gets the atlases for the sprites that only name theirs.
class AtlasBinder {
public:
    using Receiver = Callback<void(SpriteAtlas*)>;

    explicit AtlasBinder(Engine& engine);

    /// Asks for an atlas by name, once for all the sprites that wait for it. The answer, which may be null, can come
    /// at any later time. While nobody listens, sprites go on waiting.
    Event<const std::string&, Receiver> atlasRequested;

private:
    friend class Sprite;

    struct Request {
        std::string atlasName;
        std::vector<Ref<Sprite>> sprites;
        bool sent = false;
    };

    void Await(Sprite& sprite);
    void SendRequests();
    void Receive(const std::string& atlasName, const SpriteAtlas* atlas);

    std::vector<Request> requests;
};

}  // namespace tamrel

#pragma once

#include "resources/models/texture_item_data.h"

namespace tamrel {

/// Keeps one entry of a texture pack loaded for as long as it lives.
class TextureHold {
public:
    using Listener = TextureItemData::Listener;

    /// `whenReady` may run before this returns. No two holds may share one.
    explicit TextureHold(
        std::shared_ptr<TextureItemData> entry, Listener whenReady = [](TextureItemData&) {})
        : entry(std::move(entry)), action(std::move(whenReady)) {
        this->entry->AddFinish(action);
    }

    TextureHold(TextureHold&&) = default;

    ~TextureHold() {
        if (entry) entry->RemoveObjectRef(action);
    }

    /// Null until it has arrived.
    Texture* Get() const { return entry->texture2D; }

private:
    std::shared_ptr<TextureItemData> entry;
    Listener action;
};

}  // namespace tamrel

#pragma once

#include <atomic>

#include "core/engine_main_thread_dispatcher.h"
#include "engine/render/texture.h"
#include "formats/texture_pack.h"

namespace tamrel {

class TextureItemEngine;

/// One texture of a pack. Any thread may become its user or leave.
class TextureItemData final : public MyCallBack {
public:
    using Listener = Callback<void(TextureItemData&)>;

    TextureItemData(std::weak_ptr<TextureItemEngine> md, int index, Filter mode)
        : index(index), md(std::move(md)), mode(mode) {}

    const int index;

    // For its users to read, from their callback on. Only the main thread may follow the reference.
    Ref<Texture> texture2D;
    int w = 0, h = 0;
    float offsetX = 0, offsetY = 0;

    /// The texture exists.
    std::atomic<bool> finish = false;

    /// Makes the callback a user. It runs at once, on this thread, when the texture exists; otherwise later on the main
    /// thread, which then holds a lock that this and `RemoveObjectRef` take too. So do not call either while holding a
    /// lock that a callback takes.
    void AddFinish(const Listener& callback);

    /// Once this returns, the callback is not running on another thread and will not run.
    void RemoveObjectRef(const Listener& callback);

private:
    friend class TextureItemEngine;
    friend class TexturePacks;

    /// Makes the texture of `decoded`, and tells the users.
    void Call() override;
    void RemoveTextureAndMaterial();

    const std::weak_ptr<TextureItemEngine> md;
    const Filter mode;
    std::vector<Listener> refdic, listFinish;

    // These belong to whichever thread is working on the entry.
    PackEntry decoded;
    bool fetchedAgain = false;
};

}  // namespace tamrel

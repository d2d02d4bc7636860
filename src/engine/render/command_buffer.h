#pragma once

#include <functional>
#include <variant>

#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace tamrel {

class Graphics;

/// Work that is recorded once, and that a camera runs each time it draws. A command whose texture, target or
/// material has been destroyed is skipped.
class CommandBuffer {
public:
    /// A render target, or the number of one that this buffer has borrowed.
    using Target = std::variant<Ref<RenderTarget>, int>;

    std::string name;

    void Clear() { commands.clear(); }
    void SetGlobalTexture(ShaderName property, Ref<Texture> texture);
    void BorrowTarget(int number, TargetSpec spec);
    void GiveBackTarget(int number);

    /// Copies `source` over the whole of `destination`.
    void Blit(Target source, Target destination);
    void Blit(Target source, Target destination, Ref<Material> material, int pass);

    /// What is still borrowed at the end is given back.
    void Run(Graphics& graphics);

private:
    /// What the commands of one run share.
    struct Context {
        RenderTarget* Resolve(const Target& target) const;

        Graphics& graphics;
        std::vector<std::pair<int, RenderTarget*>>& borrowed;
    };

    std::vector<std::function<void(Context&)>> commands;
    std::vector<std::pair<int, RenderTarget*>> borrowed;
};

}  // namespace tamrel

/*
 * Records rendering steps as closures and replays them in order against a `Graphics`. The closures
 * hold copies of their arguments, while targets are looked up only when they run, so one recording
 * can use different borrowed targets each time. `Run` hands them all one context, through which a
 * borrowed target is found by its number until it is given back.
 */
#include "engine/render/command_buffer.h"

#include "base/scope_exit.h"
#include "engine/render/graphics.h"

namespace tamrel {

RenderTarget* CommandBuffer::Context::Resolve(const Target& target) const {
    // May be null, which `Blit` checks for; an unknown number throws instead.
    if (const auto* own = std::get_if<Ref<RenderTarget>>(&target)) return *own;
    for (const auto& [number, lent] : borrowed)
        if (number == std::get<int>(target)) return lent;
    throw Error("target {} has not been borrowed", std::get<int>(target));
}

void CommandBuffer::SetGlobalTexture(ShaderName property, Ref<Texture> texture) {
    commands.emplace_back([=](Context& context) { context.graphics.globals.SetTexture(property, texture); });
}

void CommandBuffer::BorrowTarget(int number, TargetSpec spec) {
    commands.emplace_back(
        [=](Context& context) { context.borrowed.emplace_back(number, &context.graphics.targets.Borrow(spec)); });
}

void CommandBuffer::GiveBackTarget(int number) {
    commands.emplace_back([=](Context& context) {
        RenderTarget* target = context.Resolve(number);
        context.graphics.targets.GiveBack(target);
        // Without this, the end of `Run` would give the target back a second time.
        std::erase(context.borrowed, std::pair(number, target));
    });
}

void CommandBuffer::Blit(Target source, Target destination) {
    Blit(source, destination, Material::Default(Graphics::kCopyShader), 0);
}

void CommandBuffer::Blit(Target source, Target destination, Ref<Material> material, int pass) {
    commands.emplace_back([=](Context& context) {
        const RenderTarget* from = context.Resolve(source);
        RenderTarget* to = context.Resolve(destination);
        if (from && to && material) context.graphics.Blit(from, to, material, pass);
    });
}

void CommandBuffer::Run(Graphics& graphics) {
    // Set up before the commands, so that a throw from one of them still returns what is borrowed.
    const ScopeExit giveBack([&] {
        for (const auto& [number, target] : borrowed) graphics.targets.GiveBack(target);
        borrowed.clear();
    });
    Context context{graphics, borrowed};
    Within(name, [&] {
        for (const auto& command : commands) command(context);
    });
}

}  // namespace tamrel

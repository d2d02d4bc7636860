/*
 * Draws one frame of a loaded 2D model as a textured quad and, in the self-playing variant, steps
 * through the frames by the clock. UseModel requests the model and ReleaseModel drops it together
 * with the texture. In between, ShowFrame copies a frame's texture and offset into the graphic,
 * and MainTexture and PopulateMesh draw from those. The self-playing Tick runs Step and then
 * ShowFrame.
 */
#include "widgets/animated/ui_sprite_animation_2d.h"

#include <algorithm>

#include "base/clock.h"
#include "core/config/config.h"
#include "core/lua/lua_table_extend.h"
#include "engine/object/bind.h"
#include "resources/models/model_system.h"

namespace tamrel {

void UISpriteAnimation2D::SetMeshModelData(std::string_view path, LuaTable table, bool isEffect) {
    if (path.empty()) return ReleaseModel();
    luaTable = std::move(table);
    UseModel(path, isEffect);
}

void UISpriteAnimation2D::UseModel(std::string_view path, bool isEffect) {
    if (isEffect) {
        if (!_material) _material = Create<Material>(&Shader::Require("Tamrel/Particles/Additive_UI"));
        SetMaterial(_material);
    }
    const auto wanted = ModelSystem::Instance().GetModelItem(fmt::format("{}{}", path, Config::abSuffix));
    // Asking again for the model already held keeps it and adds no second load callback.
    if (wanted == modelData) return;
    ReleaseModel();
    modelData = wanted;
    modelData->AddFinish(Bind(this, &UISpriteAnimation2D::OnModelLoaded));
}

void UISpriteAnimation2D::ReleaseModel() {
    // The member is emptied first, so a second release finds null and only clears the texture. The
    // binding has to name the same object and method as the one given to AddFinish.
    if (const auto old = std::exchange(modelData, nullptr))
        old->RemoveObjectRef(Bind(this, &UISpriteAnimation2D::OnModelLoaded));
    m_Texture = nullptr;
    SetMaterialDirty();
}

void UISpriteAnimation2D::OnDestroy() {
    // The table is told before the release, while the model is still held.
    Guard([&] { LuaTableExtend::CallSelf(luaTable, "ClearMySelf"); });
    ReleaseModel();
}

std::vector<ModelItemData>* UISpriteAnimation2D::FramesOf(std::string_view name) {
    return modelData && modelData->finish ? modelData->GetAnimsByName(name) : nullptr;
}

int UISpriteAnimation2D::GetAnimCount(std::string_view name) {
    const std::vector<ModelItemData>* frames = FramesOf(name);
    // The result is negative, not 0, while the model is still loading, so callers can tell that
    // from an empty animation.
    return frames ? int(frames->size()) : kNoSuchAnimation;
}

void UISpriteAnimation2D::ShowFrame(std::string_view name, int index, bool withNativeSize) {
    std::vector<ModelItemData>* frames = FramesOf(name);
    if (!frames || frames->empty()) return;
    // With 4 frames, index 7 shows frame 3 and index -1 shows frame 0. The check for an empty list
    // keeps the upper bound from becoming -1.
    ModelItemData& item = (*frames)[std::clamp(index, 0, int(frames->size()) - 1)];
    // Kept in a variable of its own, so that the || below cannot skip storing the offset.
    const bool moved = Change(frameOffset, {item.offsetX, item.offsetY});
    if (Change(m_Texture, item.GetTexture2D(false)) || moved) SetVerticesDirty();
    if (withNativeSize) SetNativeSize();
}

Texture& UISpriteAnimation2D::MainTexture() const {
    Texture* texture = m_Texture ? m_Texture.Get() : GetMaterial().FindTexture(ShaderName::MainTexture());
    return texture ? *texture : Texture::Black();
}

void UISpriteAnimation2D::PopulateMesh(MeshBuilder& mesh) {
    const Rect area = GetRectTransform().LocalRect();
    // For offset (10, 20) and size 65x40 the base class shifts by (10, -20), and the character
    // variant by (42, -40), since half of 65 is floored to 32.
    const Vector2 shift = ShiftOf(frameOffset, m_Texture ? m_Texture->Size() : Vector2());
    mesh.AddQuad(Rect::Between(area.Min() + shift, area.Max() + shift), {0, 0, 1, 1}, ToColor32(GetColor()));
}

void UISpriteAutoAnimation2D::SetMeshModelData(std::string_view path, bool isEffect, std::string aniName, bool looping,
                                               bool keepsSize, float speed, float lifetime) {
    cent = keepsSize;
    // A lifetime of 3000 at speed 200 gives 6 seconds here, and the next line gives 0.075 seconds
    // a frame.
    lifeTime = lifetime / 1000 * speed / 100;
    animTime = kNormalFrameTime / (speed / 100);
    if (path.empty()) return ReleaseModel();
    PlayAnimByName(std::move(aniName), looping);
    UseModel(path, isEffect);
}

void UISpriteAutoAnimation2D::PlayAnimByName(std::string name, bool looping) {
    curAnimName = std::move(name);
    frameIndex = 0;
    startTime = Clock::Now();
    loop = looping;
}

void UISpriteAutoAnimation2D::Tick(const Frame& frame) {
    if (curAnimName.empty() || !HasModel()) return;
    // One tick makes at most one step, and Step restarts the wait from now. Ticks 0.1 s apart with
    // a frame time of 0.15 s therefore step every 0.2 s; late frames are shown late, not skipped.
    if (Clock::Now() - startTime > animTime) Step();
    // Step may just have released the model, hence the second HasModel. The countdown starts with
    // the request, so loading time counts too.
    if (lifeTime > 0 && HasModel() && (lifeTime -= frame.unscaledDelta) <= 0) ReleaseModel();
    ShowFrame(curAnimName, frameIndex, !cent);
}

void UISpriteAutoAnimation2D::Step() {
    startTime = Clock::Now();
    const int count = GetAnimCount(curAnimName);
    // With 4 frames, the step from 3 to 4 goes back to 0 in a loop and otherwise releases the
    // model. While loading, the count is negative, which holds a looping animation at 0.
    if (++frameIndex >= count && loop) frameIndex = 0;
    if (frameIndex == count && !loop) ReleaseModel();
}

}  // namespace tamrel

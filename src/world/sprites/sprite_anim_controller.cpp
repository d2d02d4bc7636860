/*
 * Draws a 2D figure's part as a textured quad on the ground, one frame of a model at a time.
 * `SetMesh` asks for the model, `ModelDataFinish` shows the part and joins it to the clock of its
 * `Animation2dControl`, and `RemoveModelData` undoes both. All frames are shown through
 * `SetAnimByName`, called by that clock or, for an effect part, by its own `Tick`. Scripts are
 * told when a model comes and goes and may change the part during that call, so the state is
 * checked again afterwards.
 */
#include "world/sprites/sprite_anim_controller.h"

#include "base/clock.h"
#include "base/scope_exit.h"
#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "formats/bundle_file.h"
#include "resources/models/model_data.h"
#include "resources/models/model_system.h"
#include "world/grid/map_grid.h"
#include "world/ground_quad.h"
#include "world/sprites/animation2d_control.h"

namespace tamrel {
namespace {

/// From the figure's place to the point that frames' offsets are measured from, in pixels.
const Vector2 kCornerOffset{-25, 12.5f};

const char* EffectKeyword(int type) {
    // The type is the position in the table. 0 and 5 have no keyword, and 1 and 6 share one, so
    // switching either off also switches off the other.
    constexpr const char* kKeywords[] = {nullptr,     "GeryEffect", "IceEffect", "PoEffect",
                                         "RedEffect", nullptr,      "GeryEffect"};
    return type >= 0 && type < std::ssize(kKeywords) ? kKeywords[type] : nullptr;
}

}  // namespace

void SpriteAnimController::Awake() {
    if (!meshFilter) meshFilter = Owner().GetOrAddComponent<MeshFilter>();
    if (!meshRenderer) meshRenderer = Owner().GetOrAddComponent<MeshRenderer>();
    SetShader(IsEffect() ? "Tamrel/Particles/Additive" : "Tamrel/Transparent");
}

void SpriteAnimController::SetMesh(const std::string& path, const std::string& /*assetName*/) {
    if (path.empty()) return RemoveModelData();
    const std::shared_ptr<ModelData> model = ModelSystem::Instance().GetModelItem(path + std::string(kBundleExtension));
    // Asking for the model already held changes nothing, so neither the scripts nor the clock hear
    // of it again.
    if (model == modelData) return;
    RemoveModelData();
    // The table, told of the removal, may have destroyed the part or given it another model.
    if (!Alive() || modelData) return;
    // Set before the callback is added, because `ModelDataFinish` joins the clock only while a
    // model is set.
    modelData = model;
    model->AddFinish(Bind(this, &SpriteAnimController::ModelDataFinish));
}

void SpriteAnimController::ModelDataFinish(ModelData& /*model*/) {
    EnableSMR(true);
    CallFuncLua("ModelDataFinish", true);
    // The script call above may have taken the model away, hence the second look at `modelData`.
    if (animation2D && modelData) animation2D->SetItemAnim(*this);
}

void SpriteAnimController::RemoveModelData() {
    // These steps also run without a model, so the part ends up empty, hidden and off the clock in
    // either case.
    if (meshFilter) meshFilter->OwnMesh().Clear();
    EnableSMR(false);
    if (_mat) _mat->SetTexture(ShaderName::MainTexture(), nullptr);
    if (animation2D) animation2D->RemoveItemAnim(*this);
    if (!modelData) return;
    // The table is told while the model is still there to be asked about. A model that it sets meanwhile stays, and
    // the removal that setting it brings about tells the table nothing more.
    const std::shared_ptr<ModelData> model = modelData;
    const std::shared_ptr<ModelData> outer = std::exchange(beingRemoved, model);
    // Suppose the script, told of the removal of A, sets B. The nested removal finds A in
    // `beingRemoved`, clears `modelData` and returns, and `SetMesh` then stores B. Back in the
    // outer call `modelData` is no longer A, so `settle` leaves B in place.
    if (outer == model) {
        modelData = nullptr;
        return;
    }
    model->RemoveObjectRef(Bind(this, &SpriteAnimController::ModelDataFinish));
    const ScopeExit settle([&] {
        beingRemoved = outer;
        if (modelData == model) modelData = nullptr;
    });
    CallFuncLua("ModelDataFinish", false);
}

void SpriteAnimController::OnDelete() {
    // Comes first, as it still works on the mesh and the material that are destroyed below.
    RemoveModelData();
    if (meshFilter) Destroy(&meshFilter->OwnMesh());
    if (meshRenderer) Destroy(_mat.Release());
}

void SpriteAnimController::SetAnimByName(std::string_view name, int frame) {
    // Kept even when nothing can be shown yet, so that an effect's `Tick` goes on with this name
    // once the texture is there.
    if (curAnimName != name) curAnimName = name;
    ModelItemData* item = modelData && modelData->finish ? modelData->GetAnimByIndex(curAnimName, frame) : nullptr;
    Texture* texture = item ? item->GetTexture2D(IsEffect()) : nullptr;
    // Until the texture is there, the mesh keeps the frame it showed before.
    if (!texture) return;

    const Vector2 size = texture->Size();
    // The stored offset runs downwards from the corner to the frame's top, so the bottom lies a
    // further height below. Offsets of 10 and 20 with a 64 by 48 frame give (-25 + 10, 12.5 - 20 -
    // 48) = (-15, -55.5), still in pixels.
    const Vector2 lowerLeft = kCornerOffset + Vector2(item->offsetX, -item->offsetY - size.y);
    const auto placed = [&](Rect pixels) {
        // The ground is flat in x and z, so the z of `offsetPosition` is added to the second
        // coordinate.
        const Vector2 origin = lowerLeft * kPixelSize + Vector2(offsetPosition.x, offsetPosition.z);
        return Rect::Between(origin + pixels.Min() * kPixelSize, origin + pixels.Max() * kPixelSize);
    };
    // The corners are worked out for scripts also when there is nothing to draw them on.
    const auto corners = GroundCorners(placed({0, 0, size.x, size.y}));
    vector3s.assign(corners.begin(), corners.end());
    if (!meshFilter) return;
    // Only the part that shows is drawn: the rest of the frame is clear, and would leave the same pixels.
    const Rect shown = item->VisiblePart(size);
    // The texture rectangle is the visible part as a share of the frame: pixels 16 to 48 of a
    // width of 64 become 0.25 to 0.75.
    SetGroundQuad(meshFilter->OwnMesh(), placed(shown), Rect::Between(shown.Min() / size, shown.Max() / size));
    if (_mat) _mat->SetTexture(ShaderName::MainTexture(), texture);
}

int SpriteAnimController::GetAnimCount(std::string_view name) const {
    // An unfinished model counts as having no animation, which callers tell apart from a frame
    // count.
    const auto* frames = modelData && modelData->finish ? modelData->GetAnimsByName(name) : nullptr;
    return frames ? static_cast<int>(frames->size()) : kNoAnimation;
}

void SpriteAnimController::ChangeAnimation(std::string_view name, float norTime, bool /*isloopAnim*/) {
    if (!Restarts(name, norTime)) return;
    index = 0;
    SetAnimByName(name, 0);
}

void SpriteAnimController::SetShader(std::string_view shaderName) {
    Shader* shader = Shader::Find(shaderName);
    if (!shader || !meshRenderer) return;
    // The material is made once, and later calls only swap its shader, so the renderer needs no
    // new assignment.
    if (!_mat) {
        _mat = Create<Material>(shader);
        meshRenderer->SetSharedMaterial(_mat);
    }
    _mat->shader = shader;
}

void SpriteAnimController::SetEffectKeyword(int type, bool enable) {
    if (_mat && EffectKeyword(type)) _mat->keywords.Set(EffectKeyword(type), enable);
}

void SpriteAnimController::SetOwnMaterialFloat(std::string_view name, float f) {
    if (_mat) _mat->SetFloat(name, f);
}

void SpriteAnimController::EnableSMR(bool enable) {
    if (meshRenderer) meshRenderer->SetEnabled(enable);
}

void SpriteAnimController::LayerChange(int layer) {
    if (meshRenderer) meshRenderer->Owner().SetLayer(layer);
}

void SpriteAnimController::SetSortingOrder(int order) {
    if (meshRenderer) meshRenderer->sorting.order = order;
}

void SpriteAnimController::SetSortingLayerName(std::string_view layername) {
    if (meshRenderer) meshRenderer->sorting.layer = SortingLayer(layername);
}

void SpriteEffectAnimController::ChangeAnimation(std::string_view name, float norTime, bool isloopAnim) {
    // Asked before the base call, which changes `curAnimName` and `index`. That call also shows
    // frame 0 itself, so `lastAnimIndex` starts at 0 to keep `Tick` from showing it again.
    if (Restarts(name, norTime)) {
        lastAnimIndex = 0;
        curAnimTime = Clock::Now();
        isPlayEnd = false;
    }
    SpriteAnimController::ChangeAnimation(name, norTime, isloopAnim);
    loopAnim = isloopAnim;
}

void SpriteEffectAnimController::Tick(const Frame&) {
    if (curAnimName.empty()) return;
    const double now = Clock::Now();
    // While paused, the start of the step moves along with the time, so the current frame gets a
    // full `a_Time` after the pause.
    if (Speed) curAnimTime = now;
    if (now - curAnimTime > a_Time) {
        curAnimTime = now;
        index = NextFrameIndex(index);
        // With 5 frames, index 5 becomes 0 in a loop and 4 otherwise. `isPlayEnd` is set in both
        // cases and stays set until a restart.
        if (const int count = GetAnimCount(curAnimName); count != kNoAnimation && index >= count) {
            isPlayEnd = true;
            index = loopAnim ? 0 : count - 1;
        }
    }
    // Records the new index and compares it with the old one in a single step. A held last frame
    // comes out equal and is not drawn again.
    if (std::exchange(lastAnimIndex, index) != index) SetAnimByName(curAnimName, index);
}

}  // namespace tamrel

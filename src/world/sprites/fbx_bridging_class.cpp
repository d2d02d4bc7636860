/*
 * Applies changes of mesh, material, animation and layer to all the renderers of a model. Nearly
 * every operation goes through `Renderers`, which turns the bits of `type` into a list without
 * nulls, and from there through `Materials` or `FirstMaterials`. A change of mesh first resets the
 * look, then empties the old meshes and loads the new one, which `BodyCallBack1` puts in place. A
 * dissolve is a routine that runs over several frames and drives the same materials.
 */
#include "world/sprites/fbx_bridging_class.h"

#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "resources/pools/engine_asset_object.h"
#include "resources/pools/engine_pool_mgr.h"

namespace tamrel {
namespace {

constexpr const char* kDissolveMode = "_DissolveMode";
constexpr const char* kPowerMode = "_PowerMode";

}  // namespace

void FbxBridgingClass::Awake() {
    if (_animator) _animator->warnings = false;
}

void FbxBridgingClass::OnDelete() {
    // With the lists empty, whatever goes through `Renderers` from here on finds nothing to
    // change.
    smrs.clear();
    mrs.clear();
    particleSystems.clear();
    psRenderers.clear();
    OnPoolEvent();
    EngineAssetObjectCallBackD::Release(bodyasset);
}

std::vector<Renderer*> FbxBridgingClass::Renderers(int type) const {
    std::vector<Renderer*> renderers;
    // The bits add up: 3 takes skinned and mesh renderers, 4 only particles, 7 all of them.
    if (type & kSkinned) renderers.insert(renderers.end(), smrs.begin(), smrs.end());
    if (type & kMeshes) renderers.insert(renderers.end(), mrs.begin(), mrs.end());
    if (type & kParticles) renderers.insert(renderers.end(), psRenderers.begin(), psRenderers.end());
    // Entries may be null, and removing them here spares the callers a check.
    std::erase(renderers, nullptr);
    return renderers;
}

std::vector<Material*> FbxBridgingClass::Materials(int type) const {
    std::vector<Material*> materials;
    // Takes every material slot of a renderer, whereas `FirstMaterials` takes one for each
    // renderer.
    for (Renderer* renderer : Renderers(type))
        std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(materials));
    std::erase(materials, nullptr);
    return materials;
}

std::vector<Material*> FbxBridgingClass::FirstMaterials(int type) const {
    std::vector<Material*> materials;
    for (Renderer* renderer : Renderers(type))
        if (Material* first = renderer->OwnMaterial()) materials.push_back(first);
    return materials;
}

MeshFilter* FbxBridgingClass::FilterOf(size_t index) const {
    // Null for an index past the end, for an empty entry and for a renderer without a filter, so
    // callers test just the result.
    return index < mrs.size() && mrs[index] ? mrs[index]->Owner().GetComponent<MeshFilter>() : nullptr;
}

void FbxBridgingClass::SetMesh(const std::string& path, const std::string& assetName) {
    EnableSMR(true);
    ResetLook();
    if (loadtype != 2) LoadBody(path, assetName);
}

void FbxBridgingClass::SetSkinnedMesh(const std::string& path, const std::string& p) {
    // Has to come before the reset: a dissolve still waiting out its delay would otherwise switch
    // its keyword on again afterwards.
    StopAllRoutines();
    ResetLook();
    loadtype == 0 ? EnableSMR(true) : LoadBody(path, "body_" + p);
}

void FbxBridgingClass::ResetLook() {
    // Undoes what `PlayRim` and the dissolve switch on. Particle materials are left out.
    for (const char* keyword : {"_geryMode", kDissolveMode, kPowerMode}) SetEnableKeyword(keyword, false, kSolid);
    ResetPropertyColorDefault("_Color", kSolid);
}

void FbxBridgingClass::LoadBody(const std::string& path, const std::string& name) {
    // All the old meshes come off before their asset is replaced, so no renderer still refers to
    // the old one during the load.
    for (SkinnedMeshRenderer* renderer : smrs)
        if (renderer) renderer->sharedMesh = nullptr;
    for (size_t i = 0; i < mrs.size(); ++i)
        if (MeshFilter* filter = FilterOf(i)) filter->sharedMesh = nullptr;
    // The name serves twice: path "a" and name "body_b" give the bundle "a/body_b" and, within it,
    // the mesh "body_b".
    EngineAssetObjectCallBackD::Replace<Mesh>(bodyasset, path + "/" + name, name,
                                              Bind(this, &FbxBridgingClass::BodyCallBack1));
}

void FbxBridgingClass::BodyCallBack1(Mesh& mesh) {
    // Only the first renderer of each kind gets the mesh; the others stay empty after `LoadBody`.
    if (!smrs.empty() && smrs.front()) smrs.front()->sharedMesh = mesh;
    if (MeshFilter* filter = FilterOf(0)) filter->sharedMesh = mesh;
}

void FbxBridgingClass::EnableSMR(bool enable) {
    for (Renderer* renderer : Renderers(kSkinned)) renderer->SetEnabled(enable);
    if (_animator) _animator->SetEnabled(enable);
}

void FbxBridgingClass::SetEnableKeyword(std::string_view name, bool enable, int type) {
    // The mask drops particles whatever is asked for: 7 becomes 3, and 4 becomes 0, which changes
    // nothing. The setters for colours and floats have no such mask.
    for (Material* material : Materials(type & kSolid)) material->keywords.Set(name, enable);
}

void FbxBridgingClass::SetMaterialColor(std::string_view name, Color color, int type) {
    // The materials may use different shaders, so those without the property are passed over.
    for (Material* material : Materials(type))
        if (material->HasProperty(name)) material->SetColor(name, color);
}

void FbxBridgingClass::SetMaterialFloat(std::string_view name, float f, int type) {
    for (Material* material : Materials(type))
        if (material->HasProperty(name)) material->SetFloat(name, f);
}

void FbxBridgingClass::ResetPropertyColorDefault(std::string_view name, int type) {
    if (sourceMat) SetMaterialColor(name, sourceMat->GetColor(name), type & kSolid);
}

void FbxBridgingClass::PlayRim(float power, int maxPower) {
    // The keyword reaches only solid materials, because `SetEnableKeyword` masks the type, while
    // the number below also goes to particle materials that have the property.
    SetEnableKeyword(kPowerMode, true, kAll);
    SetMaterialFloat("_RimPower", power, kAll);
    // Not used by the rim itself; the next `PlayDissolve` hands it to the materials as
    // "_AllPower".
    allPower = maxPower;
}

void FbxBridgingClass::PlayDissolve(float duration, float delay, Color color) {
    const Material* pattern = EnginePoolMgr::LoadSync<Material>("Effect/DissolveMat", "DissolveMat");
    for (Material* material : FirstMaterials(kSolid)) {
        // Checked inside the loop, so a model with no solid materials does not need the pattern.
        if (!pattern) throw Error("the material Effect/DissolveMat is missing");
        for (const char* texture : {"_NoiseTex", "_RampTex"})
            material->SetTexture(texture, pattern->FindTexture(texture));
        material->SetColor("_DissolveColor", color);
        material->SetFloat("_AllPower", static_cast<float>(allPower));
        // Off during the delay; `DelayDissovle` switches it on when the wait is over.
        material->keywords.Set(kDissolveMode, false);
    }
    StartRoutine(DelayDissovle(duration, delay));
}

Routine FbxBridgingClass::DelayDissovle(float duration, float delay) {
    co_await Wait::Seconds(delay);
    // The materials are looked up anew after each wait and not kept, since the renderers may have
    // changed in between.
    for (Material* material : FirstMaterials(kSolid)) material->keywords.Set(kDissolveMode, true);
    for (float pass = 0; pass < duration;) {
        // With a duration of 0.5 and frames of 0.2 seconds, the threshold goes 0.4, 0.8, 1.2, so
        // the last value can pass 1. A duration of 0 skips the loop and with it the division.
        pass += CurrentFrame().delta;
        for (Material* material : FirstMaterials(kSkinned)) material->SetFloat("_Threshold", pass / duration);
        co_await Wait::NextFrame();
    }
    // Only the keyword is put back; "_Threshold" keeps its last value until another dissolve
    // writes it.
    for (Material* material : FirstMaterials(kSolid)) material->keywords.Set(kDissolveMode, false);
}

void FbxBridgingClass::SortingOrderChange(int order) {
    for (Renderer* renderer : Renderers(kAll)) renderer->sorting.order = order;
}

void FbxBridgingClass::LayerChange(int layer) {
    for (Renderer* renderer : Renderers(kAll)) renderer->Owner().SetLayer(layer);
}

void FbxBridgingClass::ChangeAnimation(std::string_view name, float norTime, bool /*isloopAnim*/) {
    if (_animator) _animator->Play(name, norTime);
}

void FbxBridgingClass::ChangeAnimation(std::string_view name) {
    if (!_animator) return;
    _animator->warnings = false;
    _animator->Play(name);
}

void FbxBridgingClass::ChangeAnimationSpeed(float speed) const {
    if (_animator) _animator->speed = speed;
}

void FbxBridgingClass::SetFloat(std::string_view name, float value) {
    if (_animator) _animator->SetFloat(name, value);
}

void FbxBridgingClass::SetInteger(std::string_view name, int value) const {
    if (_animator) _animator->SetInteger(name, value);
}

void BridgingEffect::SetEffectMode(int type) {
    const size_t shown = type == 1 ? 3 : type == 2 ? 2 : 1;
    // A list shorter than three and empty slots are both accepted, and entries past the third are
    // left alone.
    for (size_t i = 0; i < std::min<size_t>(modeObj.size(), 3); ++i)
        if (modeObj[i]) modeObj[i]->Owner().SetActive(i < shown);
}

}  // namespace tamrel

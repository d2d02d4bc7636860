/*
 * Opens and closes a scene's record, and swaps the engine's reflection and ambient light.
 * `StartLoadScene` publishes the mesh boxes and fills the probe holders that all records share;
 * `StopLoadScene` gives up the instances and notes the time, from which `OverTime` judges whether
 * the record has expired. The reflection arrives through a callback on a bundle, which the record
 * holds by a reference until it is released.
 */
#include "world/scenes/scene_info.h"

#include "base/clock.h"
#include "base/path.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/pools/mesh_object_engine.h"
#include "world/scenes/scene_bounds_cheaker.h"

namespace tamrel {
namespace {

/// Gives the shared holder the record's values, making it on first need; without a record, switches it off.
template <class Probe, class Record>
void ApplyProbe(Ref<SceneObject>& holder, const char* name, const Record* record) {
    // The new object hangs under the scene root, so the root has to exist before this is called.
    if (record && !holder) {
        holder = SceneObject::New(name, &MeshObjectEngine::SceneRoot->GetTransform());
        holder->AddComponent<Probe>();
    }
    if (holder) holder->SetActive(record != nullptr);
    if (record) record->ValueToEngine(holder->GetTransform());
}

}  // namespace

void SceneInfo::InitMeshObject() {
    Destroy(MeshObjectEngine::SceneRoot);
    MeshObjectEngine::SceneRoot = SceneObject::New("");
}

void SceneInfo::StartLoadScene() {
    std::vector<Bounds> boxes;
    // One box for each mesh, in order, so an index from the checker is also an index into `meshs`.
    for (const LightDataMeshInfo& mesh : meshs) boxes.push_back(mesh.bounds);
    SceneBoundsCheaker::Publish(std::move(boxes));

    if (!MeshObjectEngine::SceneRoot) InitMeshObject();
    MeshObjectEngine::SceneRoot->name = sceneName;
    // Until `SetCharacter` is called again, `SetOldScene` puts back no reflection.
    oldCubeMap = nullptr;
    // A record without a baked texture is passed as null, which switches the holder off. With no
    // record at all the holder is left as it is.
    if (reflectionProbe)
        ApplyProbe<ReflectionProbe>(ProbeObj, "Reflection Probe",
                                    reflectionProbe->bakedTexture ? &*reflectionProbe : nullptr);
    if (lightProbeGroup)
        ApplyProbe<LightProbeGroup>(LightprobeGroupObj, "Light Probe Group",
                                    lightProbeGroup->probePositions.empty() ? nullptr : &*lightProbeGroup);
    isOpen = true;
}

void SceneInfo::StopLoadScene() {
    for (const auto& [index, meshObject] : std::exchange(meshObjectsDic, {}))
        if (meshObject) MeshObjectList.emplace_back(meshObject)->Clear();
    CancelAndClose();
    isOpen = false;
    closeTime = Clock::Now();
}

bool SceneInfo::OverTime(bool force) {
    // Closed at 100, a record is still kept at 130, since the difference of 30 is not above the
    // limit, and expires just after. An open one is refused even when forced.
    if (isOpen || (!force && Clock::Now() - closeTime <= DesotryTime)) return false;
    CancelAndClose();
    return true;
}

void SceneInfo::CancelAndClose() {
    Destroy(groundInst);
    Destroy(effectInst);
    ReleaseCubeMap();
}

void SceneInfo::ReleaseCubeMap() {
    // Emptying the member first makes a second call harmless. The callback is taken off before the
    // reference is dropped, so a load that ends later does not reach this record.
    const auto bundleObject = std::exchange(loadedCubemapLoadObject, nullptr);
    if (!bundleObject) return;
    bundleObject->RemoveFinish(Bind(this, &SceneInfo::loadedCubemap));
    bundleObject->DeleteRef(this, true);
}

void SceneInfo::LoadCubeMap(const std::string& cubePath, float intensity) {
    // Done first, so that an earlier bundle finishing late cannot replace the reflection asked for
    // now.
    ReleaseCubeMap();
    Service<Lighting>().customReflection = nullptr;
    if (cubePath.empty()) return;
    loadedCubemapLoadObject = EnginePoolMgr::GetAssetBundleObject(cubePath, false);
    loadedCubemapLoadObject->AddRef(this);
    loadedCubemapLoadObject->AddFinish(Bind(this, &SceneInfo::loadedCubemap));
    // The intensity is set here, the texture by `loadedCubemap`. An empty path returns earlier and
    // leaves the intensity unchanged.
    Service<Lighting>().reflectionIntensity = intensity;
}

void SceneInfo::loadedCubemap(AssetBundleObject& bundleObject) {
    Service<Lighting>().customReflection = bundleObject.LoadAssetSync<Texture>(FileNameOf(bundleObject.path_p));
}

void SceneInfo::SetCharacter() {
    oldCubeMap = Service<Lighting>().customReflection;
}

void SceneInfo::SetOldScene() const {
    Lighting& lighting = Service<Lighting>();
    lighting.ambientMode = ambientMode;
    lighting.ambientLight = ambientLight;
    lighting.ambientGroundColor = ambientGroundColor;
    lighting.ambientEquatorColor = ambientEquatorColor;
    lighting.ambientSkyColor = ambientSkyColor;
    lighting.ambientIntensity = ambientIntensity;
    lighting.customReflection = oldCubeMap;
}

void SceneInfo::SetGroundActive(bool active) const {
    if (groundInst) groundInst->SetActive(active);
}

void SceneInfo::SetSceneEffectActive(bool active) const {
    if (effectInst) effectInst->SetActive(active);
}

}  // namespace tamrel

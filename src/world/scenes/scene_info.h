#pragma once

#include <map>
#include <optional>

#include "world/scenes/light_records.h"

namespace tamrel {

class AssetBundleObject;
class MeshObjectEngine;

/// The record of a lit 3D scene. Opening one applies its probes and hands its mesh boxes to the bounds checker.
class SceneInfo : public Shared {
public:
    /// How long a closed record stays cached, in real seconds.
    static constexpr double DesotryTime = 30;

    static inline bool UIShow = false;

    /// Makes a new root for the mesh objects and probes, in place of the old one.
    static void InitMeshObject();
    static void ClearMeshObject() { ProbeObj = LightprobeGroupObj = nullptr; }

    std::string sceneName;

    bool fogEnable = false;
    Color fogColor;
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0, fogEndDistance = 0, fogDensity = 0;

    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight, ambientGroundColor, ambientEquatorColor, ambientSkyColor;
    float ambientIntensity = 0;

    bool playerLightEanble = false;
    EngineLight sunLight, characterlight;
    std::vector<EngineLight> bakedlight;

    std::string effectSceneABPath, sceneABPath, groundPrefabPath, modelMeshABPath, sunPrefabPath, cubeMapName;
    float reflectionIntensity = 0;

    std::vector<LightDataInfo> lightDataInfos;
    std::vector<LightDataGroundInfo> grouds;
    std::vector<LightDataMeshInfo> meshs;
    std::optional<EngineReflectionProbe> reflectionProbe;
    std::optional<EngineLightProbeGroup> lightProbeGroup;

    Ref<SceneObject> groundInst, effectInst;
    std::map<int, Ref<MeshObjectEngine>> meshObjectsDic;

    void StartLoadScene();
    void StopLoadScene();

    /// Tells whether the record is closed and has had its time, or is forced; it then lets go of what it holds.
    bool OverTime(bool force);

    /// Makes a bundle's texture the engine's reflection. An empty path clears that.
    void LoadCubeMap(const std::string& cubePath, float intensity);
    void LoadCubeMap() { LoadCubeMap(cubeMapName, reflectionIntensity); }

    /// Remembers the engine's reflection, for `SetOldScene` to put back along with the record's ambient light.
    void SetCharacter();
    void SetOldScene() const;

    void SetGroundActive(bool active) const;
    void SetSceneEffectActive(bool active) const;

private:
    static inline Ref<SceneObject> ProbeObj, LightprobeGroupObj;
    static inline std::vector<Ref<MeshObjectEngine>> MeshObjectList;  ///< Cleared ones, for reuse.

    void CancelAndClose();
    void ReleaseCubeMap();
    void loadedCubemap(AssetBundleObject& bundleObject);

    bool isOpen = false;
    double closeTime = 0;
    std::shared_ptr<AssetBundleObject> loadedCubemapLoadObject;
    Ref<Texture> oldCubeMap;
};

}  // namespace tamrel

#pragma once

#include "core/bridges/bridging_class.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "world/big_world.h"

namespace tamrel {

class EngineAssetObjectCallBackD;

/// A model in the world, with one set of operations over all its renderers. Its table is built on first request.
/// A `type` picks renderers by the bits of `Group`, and changes go to each renderer's own copies of its materials.
class FbxBridgingClass : public BridgingClass {
public:
    enum Group { kSkinned = 1, kMeshes = 2, kParticles = 4, kSolid = kSkinned | kMeshes, kAll = kSolid | kParticles };

    /// Kept for the scripts.
    static inline Ref<FbxBridgingClass> MainPlayer;

    Ref<Animator> _animator;
    std::vector<Ref<SkinnedMeshRenderer>> smrs;
    std::vector<Ref<MeshRenderer>> mrs;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<ParticleRenderer>> psRenderers;
    Ref<Material> sourceMat;  ///< Has the default colours.

    /// With 2, `SetMesh` loads nothing; with 0, `SetSkinnedMesh` loads nothing.
    uint8_t loadtype = 0;
    std::shared_ptr<PointData> pointData = std::make_shared<PointData>();

    /// Shows the mesh `assetName` of the bundle `path`/`assetName`.
    virtual void SetMesh(const std::string& path, const std::string& assetName);

    /// Shows the mesh "body_" + `p` likewise, and cuts a dissolve short.
    virtual void SetSkinnedMesh(const std::string& path, const std::string& p);
    virtual void EnableSMR(bool enable);

    void SetEnableKeyword(std::string_view name, bool enable, int type) override;
    void SetMaterialColor(std::string_view name, Color color, int type) override;
    void SetMaterialFloat(std::string_view name, float f, int type) override;
    void ResetPropertyColorDefault(std::string_view name, int type) override;

    /// Stays on until the next change of mesh.
    void PlayRim(float power, int maxPower);
    void PlayDissolve(float duration, float delay, Color color);

    void SortingOrderChange(int order) override;
    void LayerChange(int layer) override;

    void ChangeAnimation(std::string_view name, float norTime, bool isloopAnim) override;
    void ChangeAnimation(std::string_view name) override;
    void ChangeAnimationSpeed(float speed) const;
    float GetNormalizedTime() override { return _animator ? _animator->NormalizedTime() : 0; }
    void SetFloat(std::string_view name, float value) override;
    void SetInteger(std::string_view name, int value) const;

    // These have a meaning for a 2D part.
    virtual void SetEffectKeyword(int /*type*/, bool /*enable*/) {}
    virtual void SetOwnMaterialFloat(std::string_view /*name*/, float /*f*/) {}
    virtual void SetSortingLayerName(std::string_view /*layername*/) {}

protected:
    void Awake() override;
    void OnDelete() override;

private:
    std::vector<Renderer*> Renderers(int type) const;
    std::vector<Material*> Materials(int type) const;
    std::vector<Material*> FirstMaterials(int type) const;
    MeshFilter* FilterOf(size_t index) const;

    void ResetLook();
    void LoadBody(const std::string& path, const std::string& name);
    void BodyCallBack1(Mesh& mesh);
    Routine DelayDissovle(float duration, float delay);

    std::shared_ptr<EngineAssetObjectCallBackD> bodyasset;
    int allPower = 10;
};

/// An effect with three levels of richness.
class BridgingEffect : public FbxBridgingClass {
public:
    std::vector<Ref<Transform>> modeObj{3};

    /// 1 shows all three objects, 2 the first two, and anything else only the first.
    void SetEffectMode(int type) override;

private:
    void Awake() override {}
};

}  // namespace tamrel

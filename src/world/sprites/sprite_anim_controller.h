#pragma once

#include "world/sprites/fbx_bridging_class.h"

namespace tamrel {

class Animation2dControl;
class ModelData;

/// One part of a figure, such as its body or its weapon: a frame of a 2D model on a quad in the ground plane. Its table
/// hears "ModelDataFinish" with true when a model has arrived, and with false when one is removed.
class SpriteAnimController : public FbxBridgingClass {
public:
    /// The count of an animation that is not there, or not yet.
    static constexpr int kNoAnimation = -99;

    /// The corners of the frame that any part showed last.
    static inline std::vector<Vector3> vector3s{4};

    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    Ref<Animation2dControl> animation2D;
    std::string curAnimName;
    int index = 0;

    /// Shows the model of the bundle `path`; with an empty path, none.
    void SetMesh(const std::string& path, const std::string& assetName) override;
    void SetSkinnedMesh(const std::string& path, const std::string& /*p*/) override { SetMesh(path, {}); }

    /// A frame that the model lacks leaves the last one showing.
    void SetAnimByName(std::string_view name, int frame);
    int GetAnimCount(std::string_view name) const;

    void ChangeAnimation(std::string_view name, float norTime, bool isloopAnim) override;
    void ChangeAnimation(std::string_view name) override { ChangeAnimation(name, 0, false); }

    void SetShader(std::string_view shaderName);
    void ChangeSpriteController() override { SetShader("Tamrel/SpriteDefaltChar"); }
    void SetEffectKeyword(int type, bool enable) override;
    void SetOwnMaterialFloat(std::string_view name, float f) override;
    void EnableSMR(bool enable) override;
    void LayerChange(int layer) override;
    void SetSortingOrder(int order) override;
    void SetSortingLayerName(std::string_view layername) override;

    /// Applies from the next change of frame.
    void SetNodeOffset() { offsetPosition = {1.5f, 0, 1.25f}; }

protected:
    /// Whether a change of animation starts from the first frame.
    bool Restarts(std::string_view name, float norTime) const { return norTime != 0 || name != curAnimName; }

    virtual bool IsEffect() const { return false; }

private:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
    /// The quad and the material go at once, not with the part's memory at the end of the frame.
    void OnDelete() override;

    void ModelDataFinish(ModelData& model);
    void RemoveModelData();

    Owned<Material> _mat;
    Vector3 offsetPosition;
    std::shared_ptr<ModelData> modelData;
    std::shared_ptr<ModelData> beingRemoved;  ///< The model whose removal the table is being told of.
};

/// A part that glows, and keeps its own clock in real time.
class SpriteEffectAnimController : public SpriteAnimController {
public:
    bool loopAnim = false;
    float a_Time = 0.2f;     ///< Seconds a frame.
    bool isPlayEnd = false;  ///< Also set each time a loop comes round.
    bool Speed = false;      ///< True is paused.

    using SpriteAnimController::ChangeAnimation;
    void ChangeAnimation(std::string_view name, float norTime, bool isloopAnim) override;

private:
    bool IsEffect() const override { return true; }
    void Tick(const Frame& frame) override;

    double curAnimTime = 0;
    int lastAnimIndex = 0;
};

/// The frame after this one; it stays at the end of the range, where scripts may have put it.
inline int NextFrameIndex(int index) {
    return index < INT32_MAX ? index + 1 : index;
}

}  // namespace tamrel

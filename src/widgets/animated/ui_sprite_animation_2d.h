#pragma once

#include "engine/render/material.h"
#include "engine/script/lua_value.h"
#include "engine/ui/graphics/graphic.h"
#include "resources/models/model_data.h"

namespace tamrel {

/// Shows the frame of a 2D model that its caller picks, inside a canvas.
class UISpriteAnimation2D : public Graphic {
public:
    static constexpr int kNoSuchAnimation = -99;

    /// An empty path lets go of the model. The table is told "ClearMySelf" when the graphic is destroyed. An effect is
    /// drawn additively.
    void SetMeshModelData(std::string_view path, LuaTable table, bool isEffect);

    /// The index is held within the animation. Until the model has loaded, or for a name that it lacks, the frame
    /// stays.
    virtual void SetAnimByName(std::string_view name, int index) { ShowFrame(name, index, true); }
    int GetAnimCount(std::string_view name);

    Texture& MainTexture() const override;
    void SetNativeSize() override { SetFixedSize(MainTexture().Size()); }

protected:
    /// How far the quad is shifted for a frame with this offset and size.
    virtual Vector2 ShiftOf(Vector2 offset, Vector2 /*size*/) const { return {offset.x, -offset.y}; }

    bool HasModel() const { return modelData != nullptr; }
    void UseModel(std::string_view path, bool isEffect);
    void ReleaseModel();
    void ShowFrame(std::string_view name, int index, bool withNativeSize);

private:
    void OnDestroy() override;
    void PopulateMesh(MeshBuilder& mesh) override;

    void OnModelLoaded(ModelData&) { SetVerticesDirty(); }
    std::vector<ModelItemData>* FramesOf(std::string_view name);

    std::shared_ptr<ModelData> modelData;
    Ref<Texture> m_Texture;
    Vector2 frameOffset;
    LuaTable luaTable;
    Owned<Material> _material;
};

/// Plays an animation of a 2D model by itself, in real time. One that does not loop lets go of the model at its end.
class UISpriteAutoAnimation2D : public UISpriteAnimation2D {
public:
    float curAnimTime = 0;  ///< For the scripts.
    double startTime = 0;   ///< When it last stepped.
    bool loop = false;
    bool cent = false;   ///< Keeps the rectangle's size, whatever that of the frame.
    float lifeTime = 0;  ///< Seconds until it lets go of the model; no limit unless above 0.

    /// `speed` is a percentage, which also scales `lifetime`, in milliseconds.
    void SetMeshModelData(std::string_view path, bool isEffect, std::string aniName, bool looping, bool keepsSize,
                          float speed, float lifetime);
    void PlayAnimByName(std::string name, bool looping);
    void SetAnimByName(std::string_view name, int index) override { ShowFrame(name, index, !cent); }

private:
    static constexpr float kNormalFrameTime = 0.15f;

    Vector2 ShiftOf(Vector2 offset, Vector2) const override { return offset; }
    void Awake() override { raycastTarget = false; }
    void Tick(const Frame& frame) override;
    void Step();

    std::string curAnimName;
    int frameIndex = 0;
    float animTime = kNormalFrameTime;
};

/// The same for a character, whose frames hang by their top left corners from the offset.
class UICharSpriteAutoAnimation2D : public UISpriteAutoAnimation2D {
public:
    void SetAnimByName(std::string_view name, int index) override { ShowFrame(name, index, true); }

private:
    Vector2 ShiftOf(Vector2 offset, Vector2 size) const override {
        return (offset + glm::floor(size / 2.f)) * Vector2(1, -1);
    }
};

}  // namespace tamrel

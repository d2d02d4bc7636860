#pragma once

#include "engine/text/glyph_outline.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

class Canvas;
class Material;
class Texture;
class Tween;

/// The triangles of a graphic that share one texture.
struct GraphicLayer {
    MeshBuilder mesh;
    Ref<Texture> texture;

    // Filled in by the graphic.
    Ref<Material> material;
    Box box;
    bool visible = false;
};

/// Something that a canvas draws, and that the pointer can hit. As it is, a rectangle of its colour.
/// Its mesh is built again only after it has been marked dirty, once, when the frame's layout is done.
class Graphic : public UIComponent {
public:
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color to);
    Tween& ColorTo(Color end, float seconds);
    Tween& FadeTo(float alpha, float seconds);

    /// Multiplies the finished mesh, so changing it builds nothing. It is for controls, which show their state with it
    /// and leave the colour to the graphic's owner.
    Color Tint() const { return tint; }
    void SetTint(Color to);

    /// Replaces the last such change, and takes unscaled time. With no time, or while not running, it is done at once.
    void BlendTint(Color end, float seconds);
    void BlendTintAlpha(float end, float seconds) { BlendTint({tint.r, tint.g, tint.b, end}, seconds); }

    static Material& DefaultMaterial();

    /// The default material, unless another has been set.
    virtual Material& GetMaterial() const;
    virtual void SetMaterial(Material* to);

    /// The material's main texture, or else white.
    virtual Texture& MainTexture() const;

    /// Whether the masks above it apply.
    bool Maskable() const { return maskable; }
    void SetMaskable(bool on);

    /// Gives the rectangle the size of what it shows.
    virtual void SetNativeSize() {}

    virtual void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    void SetAllDirty();

    /// The canvas whose sorting holds for it; null outside any.
    Canvas* GetCanvas() const;

    /// As last built. The first is that of `PopulateMesh`.
    const std::vector<GraphicLayer>& Layers() const { return layers; }

protected:
    /// Fills an empty mesh, in local coordinates.
    virtual void PopulateMesh(MeshBuilder& mesh);

    /// Appends layers with other textures. Mesh modifiers see each layer in turn.
    virtual void AddLayers(std::vector<GraphicLayer>& /*layers*/) {}

    /// Whether its origin is drawn on the nearest corner of a screen pixel.
    virtual bool SnapsToPixels() const { return false; }

    /// Collapses the anchors and sets the size.
    void SetFixedSize(Vector2 size);

    // An override of these calls them too.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Batcher;
    friend class CanvasSystem;

    void OnMoved() final;
    void OnResized() final;

    void Queue();
    void MarkOrderDirty();
    void MarkHitMoved();

    /// Tells whether it built the mesh.
    bool Rebuild();
    void BuildLayers();

    Color color, tint;
    Ref<Material> material;
    std::shared_ptr<Tween> tintTween;
    bool maskable = true;

    std::vector<GraphicLayer> layers{1};
    bool verticesDirty = false, restyled = false, queued = false;

    // Where it was last drawn.
    Ref<Canvas> canvas;
    int order = -1;  ///< Among the canvas's graphics.
    int firstItem = -1;
};

/// Changes the mesh of the graphic on its object whenever that is built, in the order of the components.
class MeshModifier : public UIComponent {
public:
    /// Called on a disabled modifier too; most return at once unless they are `Running`.
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    Graphic* GetGraphic() const { return Owner().GetComponent<Graphic>(); }

    /// An outline that a text may draw with its glyphs rather than have this modifier draw it: of this colour, whose
    /// alpha is also the outline's opacity, and faded with the text's alpha when asked. A text that does so tells the
    /// modifier by `TakesOutlineFrom`.
    struct GlyphOutlineWish {
        TextOutline outline;
        Color32 color;
        bool fadesWithText = true;
    };
    virtual std::optional<GlyphOutlineWish> OutlineForGlyphs() const { return std::nullopt; }

    /// Has the graphic built again, if there is one.
    void SetVerticesDirty();

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace tamrel

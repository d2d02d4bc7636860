/*
 * Keeps a graphic's layers, look and place in its canvas up to date. Setters only mark what
 * changed and queue the graphic; `Rebuild` later takes the marks, builds the mesh if its vertices
 * changed and reports to the canvas's batcher. A change of drawing order takes another path: it
 * drops the remembered canvas, and nothing goes to a batcher until the graphic has a canvas again.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/animation/tweens.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/batcher.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {
namespace {

/// Drops triangles that cannot be drawn, so that one graphic's mistake does not cost the others in its batch.
void CheckAndMeasure(GraphicLayer& layer) {
    MeshBuilder& mesh = layer.mesh;
    const auto outside = [&](uint32_t index) { return index >= mesh.vertices.size(); };
    if (mesh.indices.size() % 3 != 0 || std::ranges::any_of(mesh.indices, outside)) {
        // Cleared before throwing, because the caller's guard ends the error there and the layer
        // stays in the list. With 4 vertices, an index of 4 is already outside.
        mesh.Clear();
        throw Error("the mesh's indices do not make triangles of its vertices");
    }
    layer.box = {};
    layer.visible = false;
    for (const Vertex& vertex : mesh.vertices) {
        layer.box.Add(vertex.position);
        layer.visible |= vertex.color.a > 0;
    }
}

}  // namespace

void Graphic::SetColor(Color to) {
    if (Change(color, to)) SetVerticesDirty();
}

Tween& Graphic::ColorTo(Color end, float seconds) {
    return Animate(*this, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween& Graphic::FadeTo(float alpha, float seconds) {
    return AnimateAlpha(*this, &Graphic::GetColor, &Graphic::SetColor, alpha, seconds);
}

void Graphic::SetTint(Color to) {
    if (Change(tint, to)) SetMaterialDirty();
}

void Graphic::BlendTint(Color end, float seconds) {
    // Comes before the early return, or a running blend would go on overwriting a tint that was
    // set at once.
    if (const auto last = std::exchange(tintTween, nullptr)) last->Kill();
    if (seconds <= 0 || !Running() || end == tint) return SetTint(end);
    tintTween =
        Share(Animate(*this, &Graphic::Tint, &Graphic::SetTint, end, seconds).WithEase(Ease::Linear).InUnscaledTime());
}

Material& Graphic::DefaultMaterial() {
    return Material::Default("Tamrel/UI");
}

Material& Graphic::GetMaterial() const {
    return material ? *material : DefaultMaterial();
}

void Graphic::SetMaterial(Material* to) {
    material = to;
    SetMaterialDirty();
}

Texture& Graphic::MainTexture() const {
    Texture* own = GetMaterial().FindTexture(ShaderName::MainTexture());
    return own ? *own : Texture::White();
}

void Graphic::SetMaskable(bool on) {
    if (Change(maskable, on)) MarkOrderDirty();
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::SetVerticesDirty() {
    verticesDirty = true;
    Queue();
}

void Graphic::SetMaterialDirty() {
    restyled = true;
    Queue();
}

void Graphic::SetLayoutDirty() {
    // Does not ask for `Running`, so that a graphic which has just been disabled on an active
    // object still has its layout redone.
    if (Owner().ActiveInHierarchy()) MarkLayoutDirty(Owner());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Around(Owner());
}

void Graphic::PopulateMesh(MeshBuilder& mesh) {
    mesh.AddQuad(GetRectTransform().LocalRect(), {0, 0, 1, 1}, ToColor32(color));
}

void Graphic::OnEnable() {
    GetRectTransform();
    // A graphic that kept its canvas while hidden can take up its old place; the order is worked
    // out again only when the batcher cannot do that.
    if (!canvas || !canvas->batcher->Show(*this)) MarkOrderDirty();
    // It may have moved while it was not told.
    MarkHitMoved();
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (!canvas || !canvas->batcher->Hide(*this)) MarkOrderDirty();
    SetLayoutDirty();
}

void Graphic::OnParentChanged() {
    // One that is hidden gives up its place.
    MarkOrderDirty();
    if (Running()) SetAllDirty();
}

void Graphic::OnMoved() {
    MarkHitMoved();
    Queue();
}

void Graphic::OnResized() {
    MarkHitMoved();
    SetVerticesDirty();
}

void Graphic::MarkHitMoved() {
    if (canvas) canvas->batcher->MarkHitMoved(*this);
}

void Graphic::MarkOrderDirty() {
    // After a move between canvases both hear of it: the old one through the remembered pointer,
    // the new one through the owner's present place.
    if (Canvas* old = std::exchange(canvas, nullptr)) old->batcher->MarkOrderDirty();
    if (Running()) Canvas::MarkOrderDirty(Owner());
}

void Graphic::Queue() {
    // `Running` is tested first. Otherwise a stopped graphic would be marked as queued without
    // being in the list, and later calls would skip it.
    if (Running() && !std::exchange(queued, true)) Service<CanvasSystem>().dirty.emplace_back(this);
}

bool Graphic::Rebuild() {
    // Reset before the return below, so a graphic disabled while it waited can queue again. Its
    // dirty marks survive until then.
    queued = false;
    if (!Running()) return false;
    const bool builds = std::exchange(verticesDirty, false);
    // The exchange stands on the left so that it runs even when `builds` is true; the other way
    // round, `restyled` would stay set for the next rebuild.
    const bool looksNew = std::exchange(restyled, false) || builds;
    if (builds) BuildLayers();
    if (looksNew) {
        layers.front().texture = MainTexture();
        for (GraphicLayer& layer : layers) layer.material = GetMaterial();
    }
    GetTransform().LocalToWorld();  // Asks to be told of its next move.
    if (canvas) canvas->batcher->Touch(*this, looksNew);
    return builds;
}

void Graphic::BuildLayers() {
    const size_t before = layers.size();
    layers.resize(1);
    layers.front().mesh.Clear();
    Guard([&] {
        PopulateMesh(layers.front().mesh);
        AddLayers(layers);
        // Goes by index and reads the size each time, since a modifier may change the component
        // list while it runs.
        for (size_t index = 0; index < Owner().Components().size(); ++index)
            if (auto* modifier = dynamic_cast<MeshModifier*>(Owner().Components()[index]))
                for (GraphicLayer& layer : layers) modifier->ModifyMesh(layer.mesh);
    });
    // Each layer has its own guard, so a bad one does not keep the rest from being measured.
    for (GraphicLayer& layer : layers) Guard([&] { CheckAndMeasure(layer); });
    // Going from 1 layer to 3, for instance, forgets the canvas, so `Rebuild` then skips its call
    // to `Touch`.
    if (layers.size() != before) MarkOrderDirty();
}

void MeshModifier::SetVerticesDirty() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace tamrel

#include "engine/ui/canvas/batcher.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {
namespace {

constexpr std::string_view kMaskShader = "Tamrel/UIMask";

void Append(MeshBuilder& to, const MeshBuilder& from, const Matrix4& matrix, Color32 tint) {
    const auto first = static_cast<uint32_t>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (Vertex& vertex : std::span(to.vertices).subspan(first)) {
        vertex.position = TransformPoint(matrix, vertex.position);
        if (tint != Color32()) vertex.color = Multiply(vertex.color, tint);
    }
    for (uint32_t index : from.indices) to.indices.push_back(first + index);
}

}  // namespace

const std::vector<Ref<Graphic>>& Batcher::Graphics() {
    if (orderDirty) Gather();
    return content.graphics;
}

void Batcher::Gather() {
    orderDirty = false;
    itemsAreNew = planDirty = true;
    root = canvas.Root();
    GatherContent(canvas, content);
    for (Graphic* graphic : content.graphics) {
        graphic->canvas = canvas;
        graphic->firstItem = -1;
    }
    nextOfGraphic.clear();
    for (const CanvasItem& item : content.items)
        nextOfGraphic.push_back(std::exchange(item.graphic->firstItem, static_cast<int>(nextOfGraphic.size())));
}

void Batcher::Touch(const Graphic& graphic, bool restyled) {
    if (orderDirty || itemsAreNew) return;
    // A graphic that a disabled canvas hides still remembers the item that it had before.
    const auto isOwn = [&](int index) {
        return size_t(index) < content.items.size() && content.items[index].graphic == &graphic;
    };
    for (int index = graphic.firstItem; isOwn(index); index = nextOfGraphic[index])
        Refresh(content.items[index], restyled);
}

void Batcher::Refresh(CanvasItem& item, bool restyled) {
    const Graphic& graphic = *item.graphic;
    const Matrix4 place = PlaceOf(graphic);
    const bool moved = std::exchange(item.toCanvas, place) != place;
    if (!moved && !restyled) return;

    const GraphicLayer& layer = graphic.Layers()[item.layer];
    DrawState state = item.state;
    state.texture = layer.texture;
    state.material = item.IsMaskShape() ? &Material::Default(kMaskShader) : layer.material.Get();
    const Box box = layer.box.Transformed(place);
    planDirty |= std::exchange(item.state, state) != state || moved || !item.reach.Holds(box);
    if (moved) item.reach = {};
    item.reach.Add(box);
    if (item.batch >= 0) batches[item.batch].stale = true;
}

Matrix4 Batcher::PlaceOf(const Graphic& graphic) const {
    Matrix4 place = MatrixUpTo(graphic.GetTransform(), root->GetTransform());
    if (graphic.SnapsToPixels() && root->Mode() != CanvasMode::World) {
        const Vector2 corner = root->GetRectTransform().LocalRect().Min();
        const float scale = root->ScaleFactor();
        const Vector2 snapped = corner + glm::floor((Vector2(place[3]) - corner) * scale + 0.5f) / scale;
        place[3] = {snapped, place[3].z, 1};
    }
    return place;
}

void Batcher::Update() {
    if (orderDirty) Gather();
    if (itemsAreNew)
        for (CanvasItem& item : content.items) Refresh(item, true);
    if (planDirty) Replan();
    for (Batch& batch : batches)
        if (std::exchange(batch.stale, false)) Fill(batch);
    itemsAreNew = planDirty = false;
}

void Batcher::Replan() {
    plan.Make(content.items);
    batches.resize(plan.Size());
    for (size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        batch.stale |= itemsAreNew || batch.members != plan.Members(index);
        batch.members = plan.Members(index);
        batch.state = content.items[batch.members.front()].state;
    }
}

void Batcher::Fill(Batch& batch) {
    joined.Clear();
    for (int member : batch.members) {
        const CanvasItem& item = content.items[member];
        const Graphic& graphic = *item.graphic;
        const Color32 tint = item.IsMaskShape() ? Color32() : ToColor32(graphic.Tint() * Color{1, 1, 1, item.alpha});
        const GraphicLayer& layer = graphic.Layers()[item.layer];
        // Invisible sheets that only catch the pointer are common, and blending them is far from free.
        if (item.IsMaskShape() || (tint.a > 0 && layer.visible)) Append(joined, layer.mesh, item.toCanvas, tint);
    }
    if (!batch.mesh) batch.mesh = Create<Mesh>();
    batch.mesh->Set(joined.vertices, joined.indices);
}

void Batcher::AppendDraws(const Matrix4& canvasToWorld, std::vector<Draw>& draws) const {
    for (const auto& [state, members, mesh, stale] : batches) {
        if (!state.texture) continue;
        Draw& draw = draws.emplace_back();
        draw.mesh = mesh;
        draw.transform = canvasToWorld;
        draw.material = state.material ? state.material.Get() : &Graphic::DefaultMaterial();
        draw.texture = state.texture;
        draw.stencil = state.stencil;
        if (state.clip != Box::Everywhere()) draw.clip = state.clip.ToRect();
    }
}

}  // namespace tamrel

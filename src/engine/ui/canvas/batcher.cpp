/*
 * Turns the graphics of one canvas into batch meshes and keeps these up to date. Update runs the
 * stages in order: Gather walks the tree, Refresh takes over each item's place and state, Replan
 * deals the items out to batches, and Fill or Patch writes the vertices. Touch, Hide and Show work
 * between updates and mostly just note stale members, which the next Update writes. The same walk
 * also supplies the graphics for pointer hits, which are tested in the root canvas's plane.
 */
#include "engine/ui/canvas/batcher.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {
namespace {

constexpr std::string_view kMaskShader = "Tamrel/UIMask";

/// So many hidden items are always kept, whatever the size of the canvas.
constexpr size_t kFewHidden = 16;

// Moves vertices into the canvas's space. A tint equal to the default Color32 leaves the colours
// as they are. `to` must be at least as long as `from`.
void Place(std::span<Vertex> to, std::span<const Vertex> from, const Matrix4& matrix, Color32 tint) {
    for (size_t index = 0; index < from.size(); ++index) {
        Vertex& vertex = to[index] = from[index];
        vertex.position = TransformPoint(matrix, vertex.position);
        if (tint != Color32()) vertex.color = Multiply(vertex.color, tint);
    }
}

void Append(MeshBuilder& to, const MeshBuilder& from, const Matrix4& matrix, Color32 tint) {
    // Indices count from the start of the joined mesh, so each is raised by the vertices already
    // there: after 4 vertices, index 2 becomes 6.
    const auto first = static_cast<uint32_t>(to.vertices.size());
    to.vertices.resize(first + from.vertices.size());
    Place(std::span(to.vertices).subspan(first), from.vertices, matrix, tint);
    for (uint32_t index : from.indices) to.indices.push_back(first + index);
}

/// Triangles whose corners all lie on one point cover no pixel.
void Collapse(std::span<Vertex> vertices) {
    for (Vertex& vertex : vertices) vertex.position = vertices.front().position;
}

/// What an item adds to its batch, and with what tint; null when it draws nothing.
const MeshBuilder* Shown(const CanvasItem& item, Color32& tint) {
    // The tint is left unset when this returns early, so callers use it only with a mesh. A mask's
    // shape ignores tint, alpha and layer visibility, because it has to be drawn even where its
    // graphic is transparent.
    if (item.hidden || !item.graphic) return nullptr;
    const Graphic& graphic = *item.graphic;
    tint = item.IsMaskShape() ? Color32() : ToColor32(graphic.Tint() * Color{1, 1, 1, item.alpha});
    const GraphicLayer& layer = graphic.Layers()[item.layer];
    // Invisible sheets that only catch the pointer are common, and blending them is far from free.
    return item.IsMaskShape() || (tint.a > 0 && layer.visible) ? &layer.mesh : nullptr;
}

}  // namespace

const std::vector<Ref<Graphic>>& Batcher::Graphics() {
    if (orderDirty) Gather();
    return content.graphics;
}

// Walks the tree anew and resets all that refers to the old item indices: the order and first item
// of each graphic, the hit boxes, the chains and the hidden count. Setting itemsAreNew makes
// Update refresh each item and fill each batch.
void Batcher::Gather() {
    orderDirty = false;
    itemsAreNew = planDirty = true;
    hiddenCount = 0;
    root = canvas.Root();
    GatherContent(canvas, content);
    for (size_t index = 0; index < content.graphics.size(); ++index) {
        Graphic& graphic = *content.graphics[index];
        graphic.canvas = canvas;
        graphic.order = static_cast<int>(index);
        graphic.firstItem = -1;
    }
    hits.Reset(content.graphics.size());
    // Each item stores the former head of its graphic's chain and becomes the head itself, so a
    // chain runs from the last item to the first. With items 3 and 5, firstItem ends as 5, entry 5
    // holds 3 and entry 3 holds -1.
    nextOfGraphic.clear();
    for (const CanvasItem& item : content.items)
        nextOfGraphic.push_back(std::exchange(item.graphic->firstItem, static_cast<int>(nextOfGraphic.size())));
}

void Batcher::MarkHitMoved(const Graphic& graphic) {
    const auto order = static_cast<size_t>(graphic.order);
    // The order may stem from another canvas or an older walk, so it counts only if this very
    // graphic stands there. A negative order becomes a huge size_t and fails the first test.
    if (order < content.graphics.size() && content.graphics[order] == &graphic) hits.MarkMoved(order);
}

void Batcher::VisitGraphicsUnder(Vector2 point, const Camera* camera, FunctionRef<bool(const Graphic&)> visit) {
    if (orderDirty) Gather();
    const std::optional<Vector2> inPlane = root->GetRectTransform().ScreenToLocal(point, camera);
    // A graphic that is gone leaves a null entry; it answers true, so that the visit goes on to
    // those behind it.
    hits.Visit(
        inPlane, [this](size_t graphic) { return HitBoxOf(graphic); },
        [&](size_t graphic) { return !content.graphics[graphic] || visit(*content.graphics[graphic]); });
}

/// In the root canvas's plane. A rectangle that does not lie in that plane has none.
std::optional<Box> Batcher::HitBoxOf(size_t graphic) const {
    const Graphic* own = content.graphics[graphic];
    const RectTransform* rect = own ? RectTransform::Of(own->Owner()) : nullptr;
    if (!rect) return std::nullopt;
    rect->LocalToWorld();  // Asks to be told of its next move.
    const Matrix4 toRoot = MatrixUpTo(*rect, root->GetTransform());
    // These are the depths of the x axis, the y axis and the origin. The z axis does not matter,
    // as a rectangle has no thickness.
    if (toRoot[0].z != 0 || toRoot[1].z != 0 || toRoot[3].z != 0) return std::nullopt;
    const Rect local = rect->LocalRect();
    return Box{local.Min(), local.Max()}.Transformed(toRoot);
}

template <class Visit>
void Batcher::ForEachItemOf(const Graphic& graphic, Visit visit) {
    // A graphic that a disabled canvas hides still remembers the item that it had before.
    const auto isOwn = [&](int index) {
        // As a size_t, the -1 that ends a chain is beyond any size, so this one test both stops
        // the walk and refuses an outdated index.
        return size_t(index) < content.items.size() && content.items[index].graphic == &graphic;
    };
    for (int index = graphic.firstItem; isOwn(index); index = nextOfGraphic[index]) visit(content.items[index]);
}

void Batcher::Touch(const Graphic& graphic, bool restyled) {
    // The next Update refreshes all items anyway, and until then the old indices may not match the
    // tree.
    if (orderDirty || itemsAreNew) return;
    ForEachItemOf(graphic, [&](CanvasItem& item) { Refresh(item, restyled); });
}

// Looks through all items before it changes one, so that a refusal leaves nothing half hidden.
bool Batcher::Hide(const Graphic& graphic) {
    if (orderDirty || itemsAreNew) return false;
    bool found = false, masks = false;
    ForEachItemOf(graphic, [&](const CanvasItem& item) {
        found = true;
        masks |= item.IsMaskShape();
    });
    // A mask's graphic decides how what lies under it is drawn.
    if (!found || masks) return false;
    ForEachItemOf(graphic, [&](CanvasItem& item) {
        // Adds 1 only for an item that was not hidden yet, so hiding twice does not count twice.
        hiddenCount += !std::exchange(item.hidden, true);
        MarkStale(item);
    });
    return true;
}

bool Batcher::Show(const Graphic& graphic) {
    // While hidden, the graphic may have come under another canvas, and then its old place here no
    // longer holds.
    if (orderDirty || itemsAreNew || Canvas::Around(graphic.Owner()) != &canvas) return false;
    bool hidden = false;
    ForEachItemOf(graphic, [&](const CanvasItem& item) { hidden |= item.hidden; });
    if (!hidden) return false;
    ForEachItemOf(graphic, [&](CanvasItem& item) {
        hiddenCount -= std::exchange(item.hidden, false);
        MarkStale(item);
    });
    return true;
}

void Batcher::MarkStale(const CanvasItem& item) {
    // An item in no batch has no slot to rewrite. A place may be listed more than once; Patch then
    // merely writes it again.
    if (item.batch >= 0) batches[item.batch].staleMembers.push_back(item.place);
}

// Takes over a graphic's present place, texture, material and box. Between moves `reach` only
// grows, so a graphic that shrinks and grows again within it keeps the plan. A move starts `reach`
// afresh and always asks for a new plan, since the overlaps may differ.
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
    // The exchange stands first so that the new state is stored whatever the other tests say.
    planDirty |= std::exchange(item.state, state) != state || moved || !item.reach.Holds(box);
    if (moved) item.reach = {};
    item.reach.Add(box);
    MarkStale(item);
}

// The matrix from the graphic to the root canvas, with its origin rounded to whole screen pixels
// where the graphic asks for that. Pixels are counted from the canvas's lower corner: with the
// corner at -640 and 2 pixels to a unit, 10.3 lies 1300.6 pixels in, is rounded to 1301 and
// becomes 10.5. In world space no fixed pixel grid exists, so nothing is rounded.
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
    // Hidden items cost every new plan and every look for the pointer. Once they are many, as under a hidden window of
    // thousands, a new walk leaves them out.
    if (orderDirty || size_t(hiddenCount) > content.items.size() / 8 + kFewHidden) Gather();
    if (itemsAreNew)
        for (CanvasItem& item : content.items) Refresh(item, true);
    if (planDirty) Replan();
    // Patch is tried only on a batch that is not stale as a whole; when it gives up, Fill writes
    // everything.
    for (Batch& batch : batches)
        if (std::exchange(batch.stale, false) || (!batch.staleMembers.empty() && !Patch(batch))) Fill(batch);
    // Cleared last, because Replan still reads itemsAreNew.
    itemsAreNew = planDirty = false;
}

void Batcher::Replan() {
    plan.Make(content.items);
    batches.resize(plan.Size());
    for (size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        // Stale places point into the old member list, so they stay valid only where that list is
        // unchanged; any other batch is filled whole. The flag is added to, not overwritten, so an
        // earlier mark survives.
        batch.stale |= itemsAreNew || batch.members != plan.Members(index);
        batch.members = plan.Members(index);
        // The plan makes a batch only for an item that it then adds, so there is always a first
        // member. If all members change state together, the batch takes the new state here without
        // needing a new mesh for it.
        batch.state = content.items[batch.members.front()].state;
        for (size_t place = 0; place < batch.members.size(); ++place)
            content.items[batch.members[place]].place = static_cast<int>(place);
    }
}

// Builds the batch's mesh from nothing. `joined` is shared by all batches as a scratch buffer.
// Each member gets a slot, even one that draws nothing, so that slots and members share their
// places; such a slot has zero counts.
void Batcher::Fill(Batch& batch) {
    joined.Clear();
    batch.slots.clear();
    for (int member : batch.members) {
        const CanvasItem& item = content.items[member];
        Slot& slot = batch.slots.emplace_back(Slot{.firstVertex = static_cast<uint32_t>(joined.vertices.size()),
                                                   .firstIndex = static_cast<uint32_t>(joined.indices.size())});
        Color32 tint;
        if (const MeshBuilder* mesh = Shown(item, tint)) {
            Append(joined, *mesh, item.toCanvas, tint);
            slot.vertexCount = static_cast<uint32_t>(mesh->vertices.size());
            slot.indexCount = static_cast<uint32_t>(mesh->indices.size());
        }
    }
    batch.staleMembers.clear();
    batch.collapsedVertices = 0;
    if (!batch.mesh) batch.mesh = Create<Mesh>();
    batch.mesh->Set(joined.vertices, joined.indices);
}

/// Writes only the members that have changed, and tells false when one of them no longer fits its slot, or when so
/// many have changed that filling the whole batch costs less.
bool Batcher::Patch(Batch& batch) {
    // Of 10 members, 5 may be patched, while 6 lead to a full fill.
    if (2 * batch.staleMembers.size() > batch.members.size()) return false;
    // Only vertices are rewritten, so the mesh must need exactly the indices that already stand in
    // its slot, not merely as many.
    const auto fits = [indices = batch.mesh->Indices()](const MeshBuilder& mesh, const Slot& slot) {
        if (mesh.vertices.size() != slot.vertexCount || mesh.indices.size() != slot.indexCount) return false;
        for (size_t index = 0; index < mesh.indices.size(); ++index)
            if (indices[slot.firstIndex + index] != slot.firstVertex + mesh.indices[index]) return false;
        return true;
    };
    std::span<Vertex> vertices;
    for (const int place : batch.staleMembers) {
        const CanvasItem& item = content.items[batch.members[place]];
        Slot& slot = batch.slots[place];
        Color32 tint;
        const MeshBuilder* mesh = Shown(item, tint);
        // Slots before this one may already be written. That does no harm, as Update answers false
        // with a Fill. An empty slot whose item now draws something also ends here.
        if (mesh && !fits(*mesh, slot)) return false;
        if (slot.vertexCount == 0) continue;
        // Asked for once, since every ask counts as a change.
        if (vertices.empty()) vertices = batch.mesh->EditVertices();
        const std::span<Vertex> own = vertices.subspan(slot.firstVertex, slot.vertexCount);
        // An item that stops drawing keeps its vertices, gathered on one point, so it can come
        // back without a new mesh.
        mesh ? Place(own, mesh->vertices, item.toCanvas, tint) : Collapse(own);
        // The count changes only when the slot does, so patching a collapsed slot again does not
        // add its vertices twice.
        if (std::exchange(slot.collapsed, !mesh) == !mesh) continue;
        if (mesh)
            batch.collapsedVertices -= slot.vertexCount;
        else
            batch.collapsedVertices += slot.vertexCount;
    }
    batch.staleMembers.clear();
    // Once most of a batch draws nothing, as under a hidden window, its mesh is made anew without those.
    return 2 * batch.collapsedVertices <= batch.mesh->Vertices().size();
}

// Adds the draws in the order of the batches, from back to front. The vertices are in the root
// canvas's space, and `canvasToWorld` does the rest. Update must have run first, as this only
// reads what it left.
void Batcher::AppendDraws(const Matrix4& canvasToWorld, std::vector<Draw>& draws) const {
    for (const Batch& batch : batches) {
        const DrawState& state = batch.state;
        // Without a texture a batch keeps its mesh but adds no draw.
        if (!state.texture) continue;
        Draw& draw = draws.emplace_back();
        draw.mesh = batch.mesh;
        draw.transform = canvasToWorld;
        draw.material = state.material ? state.material.Get() : &Graphic::DefaultMaterial();
        draw.texture = state.texture;
        draw.stencil = state.stencil;
        if (state.clip != Box::Everywhere()) draw.clip = state.clip.ToRect();
    }
}

}  // namespace tamrel

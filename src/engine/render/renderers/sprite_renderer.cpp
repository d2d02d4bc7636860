/*
 * Turns a sprite into a grid of up to nine quads, three columns by three rows, and draws it with
 * the sprite's texture. The mesh is rebuilt at each Collect, so a change of size, colour or flip
 * needs no tracking.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace tamrel {

Vector2 SpriteRenderer::Size() const {
    return drawnSize.value_or(sprite ? sprite->rect.Size() / sprite->pixelsPerUnit : Vector2());
}

void SpriteRenderer::Collect(const Camera&, DrawList& list) {
    if (!sprite || !sprite->GetTexture()) return;
    Build();
    AddMesh(list, mesh, GetTransform().LocalToWorld(), sprite->GetTexture());
}

void SpriteRenderer::Build() {
    const Vector2 size = Size(), textureSize = sprite->GetTexture()->Size();
    // Without a set size the border counts as zero, so the outer rows and columns are empty and a
    // single quad remains.
    const Vector4 border = drawnSize ? sprite->border : Vector4();
    const Vector2 low(border.x, border.y), high(border.z, border.w);

    // Borders that do not fit shrink together.
    const Vector2 unitsPerPixel = min(Vector2(1 / sprite->pixelsPerUnit), size / max(low + high, 1e-6f));
    // For a width of 0.5 with 30 border pixels on each side at 100 pixels per unit, the scale is
    // min(0.01, 0.5 / 60): each border takes 0.25 and the middle shrinks to nothing.
    const Vector2 places[] = {{}, low * unitsPerPixel, size - high * unitsPerPixel, size};
    const Rect rect = sprite->rect;
    const Vector2 pixels[] = {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};

    // The flip is applied after the origin is subtracted, so the sprite mirrors about its pivot.
    const Vector2 origin = sprite->pivot * size, flip(flipX ? -1 : 1, flipY ? -1 : 1);
    const Color32 tint = ToColor32(color);
    std::array<Vertex, 9 * 4> corners;
    size_t count = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (places[x].x == places[x + 1].x || places[y].y == places[y + 1].y) continue;
            for (const auto& [column, row] : {std::pair(x, y), {x, y + 1}, {x + 1, y + 1}, {x + 1, y}})
                corners[count++] = {{(Vector2(places[column].x, places[row].y) - origin) * flip, 0},
                                    tint,
                                    Vector2(pixels[column].x, pixels[row].y) / textureSize};
        }
    }
    if (!mesh) mesh = Create<Mesh>();
    mesh->SetQuads(std::span(corners).first(count));
}

}  // namespace tamrel

/*
 * Keeps a mesh of glyph quads for a text while the component is enabled. Enabling subscribes to
 * font rebuilds and builds the mesh; a rebuild of the font whose atlas the mesh uses builds it
 * again, and Collect draws the last result.
 */
#include "engine/text/text_mesh.h"

#include "engine/object/bind.h"
#include "engine/scene/transform.h"

namespace tamrel {

void TextMesh::OnEnable() {
    MeshRenderer::OnEnable();
    Font::Rebuilt().Add(Bind(this, &TextMesh::OnFontRebuilt));
    Build();
}

void TextMesh::OnDisable() {
    Font::Rebuilt().Remove(Bind(this, &TextMesh::OnFontRebuilt));
    MeshRenderer::OnDisable();
}

void TextMesh::Collect(const Camera&, DrawList& list) {
    if (atlas) AddMesh(list, mesh, GetTransform().LocalToWorld(), atlas);
}

void TextMesh::OnFontRebuilt(Font& rebuilt) {
    if (atlas == &rebuilt.AtlasTexture()) Build();
}

void TextMesh::Build() {
    Font& used = GetFont();
    TextStyle unbounded = style;
    unbounded.wrap = unbounded.truncate = false;
    const TextLayout layout = used.Lay(text, unbounded);
    TextVertices quads;
    used.BuildVertices(layout, quads);
    // Divides by the layout's corrected font size, which is at least 1: at size 32 and character
    // size 1, a position of 32 becomes 1.
    for (Vertex& vertex : quads.vertices) vertex.position *= characterSize / layout.Style().fontSize;

    if (!mesh) mesh = Create<Mesh>();
    mesh->SetQuads(quads.vertices);
    atlas = used.AtlasTexture();
}

}  // namespace tamrel

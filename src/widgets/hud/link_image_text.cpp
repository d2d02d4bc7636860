/*
 * Shows a text with pictures inside it and underlined links. Marking the vertices dirty rewrites
 * the links of a changed text and matches a pool of images to the pictures in the layout, and a
 * Lua function is called with each image whose picture name is new. Building the mesh then puts
 * the images in place, measures the links and draws their lines. Both halves take their pictures
 * from `Quads`, so image i belongs to picture i in each.
 */
#include "widgets/hud/link_image_text.h"

#include "engine/animation/animator.h"

namespace tamrel {
namespace {

// Height of the line as a share of the font size: a size of 20 gives 4.
constexpr float kUnderlineShare = 0.2f;

// The names "5" and "5:abc" get no line, while "51" does.
bool IsUnderlined(const HrefInfo& link) {
    return link.name != "5" && !link.name.starts_with("5:");
}

}  // namespace

void LinkImageText::SetImageFunc(LuaFunction luaFunc) {
    m_ImageLuaFunc = std::move(luaFunc);
    // Without their names, all images in use count as renamed, so the new function hears of each.
    for (Slot& slot : m_ImagesPool) slot.name.reset();
    UpdateImages();
}

// `index` counts from 1: with two entries, 0 and 3 are ignored. Speed 0 holds the animation at its
// current frame.
void LinkImageText::PlayChatVoiceAnim(int index, bool bIsPlay) {
    if (index < 1 || index > std::ssize(m_VoiceImage) || !m_VoiceImage[index - 1]) return;
    if (auto* animator = m_VoiceImage[index - 1]->Owner().GetComponent<Animator>()) animator->speed = bIsPlay ? 1 : 0;
}

void LinkImageText::StopChatVoiceAnim() {
    for (int index = 1; index <= std::ssize(m_VoiceImage); ++index) PlayChatVoiceAnim(index, false);
}

void LinkImageText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    m_VoiceImage.clear();
    if (Change(rewritten, GetText())) m_OutputText = RewriteLinks(rewritten, m_HrefInfos);
    UpdateImages();
}

std::vector<InlinePicture> LinkImageText::Quads() {
    std::vector<InlinePicture> quads;
    // Spares the layout when the text has no picture tag.
    if (m_OutputText.find("<quad") == std::string::npos) return quads;
    for (const InlinePicture& picture : Layout().Pictures())
        if (picture.sprite < 0 && quads.size() < kMostImages) quads.push_back(picture);
    return quads;
}

void LinkImageText::UpdateImages() {
    // A template must not gain children. Being enabled marks the vertices dirty, and so leads here again.
    if (!Running()) return;
    const std::vector<InlinePicture> quads = Quads();
    GrowPool(quads.size());

    std::vector<Slot> renamed;
    for (size_t i = 0; i < m_ImagesPool.size(); ++i) {
        Slot& slot = m_ImagesPool[i];
        // Spare images are switched off but kept: with three images and one picture, the last two
        // wait for reuse.
        slot.image->SetEnabled(i < quads.size());
        if (i >= quads.size()) continue;
        slot.image->SetImageType(ImageType::Sliced);
        slot.image->GetRectTransform().SetSizeDelta(quads[i].size);
        if (Change(slot.name, quads[i].name)) renamed.push_back(slot);
    }
    // Last, and from a list of its own, because the script may change this very text.
    for (const Slot& slot : renamed)
        if (slot.image) Guard([&] { m_ImageLuaFunc.Call(slot.image, *slot.name); });
}

// Drops destroyed images, adopts those already below the object if the pool is empty, and makes
// what is still lacking. Asked for 3 with one such child, it makes 2. It doesn't shrink the pool
// to a smaller count.
void LinkImageText::GrowPool(size_t count) {
    std::erase_if(m_ImagesPool, [](const Slot& slot) { return !slot.image; });
    if (count > 0 && m_ImagesPool.empty())
        for (Image* image : Owner().GetComponentsInChildren<Image>()) m_ImagesPool.push_back({image});
    while (m_ImagesPool.size() < count) {
        SceneObject& object = SceneObject::New("Image", &GetTransform());
        object.SetLayer(Owner().Layer());
        m_ImagesPool.push_back({object.AddComponent<Image>()});
    }
}

void LinkImageText::PopulateMesh(MeshBuilder& mesh) {
    Text::PopulateMesh(mesh);
    PlaceImages();
    // Has to come before the underlines, which are drawn from the boxes stored here.
    MeasureLinks();
    AddUnderlines(mesh);
}

void LinkImageText::PlaceImages() {
    const std::vector<InlinePicture> quads = Quads();
    const TextLayout& laid = Layout();
    for (size_t i = 0; i < std::min(quads.size(), m_ImagesPool.size()); ++i) {
        Image* image = m_ImagesPool[i].image;
        if (!image) continue;
        // Hides pictures beyond the shown text: with 10 characters shown, one at index 9 is
        // visible and one at 10 is not.
        image->SetEnabled(quads[i].character < laid.ShownCount());
        if (!image->Enabled()) continue;
        const Rect box = laid.BoxOf(quads[i]);
        RectTransform& rect = image->GetRectTransform();
        // Puts the pivot at the matching point of the box: its middle for (0.5, 0.5), its minimum
        // corner for (0, 0).
        rect.SetLocalPosition({box.Min() + box.Size() * rect.Pivot(), 0});
    }
}

// A link's indices count mesh corners of the source text. Dividing gives the character there,
// which is then mapped to the laid-out one.
void LinkImageText::MeasureLinks() {
    const TextLayout& laid = Layout();
    const auto characterAt = [&](int corner) {
        return laid.CharacterOfSource(corner / HrefInfo::kCornersPerCharacter);
    };
    for (const std::shared_ptr<HrefInfo>& link : m_HrefInfos)
        if (link) link->boxes = laid.BoxesOf(characterAt(link->startIndex), characterAt(link->endIndex));
}

void LinkImageText::AddUnderlines(MeshBuilder& mesh) {
    if (m_HrefInfos.empty()) return;
    const int pixelSize = Truncate(Style().fontSize * Layout().Style().pixelsPerUnit);
    // The font is asked for the glyph first, at the size in pixels, so that the lookup can find
    // it: size 20 at 1.5 pixels per unit asks for 30.
    GetFont().RequestCharacters(U"_", pixelSize, FontStyle::Normal);
    const std::optional<GlyphInfo> glyph = GetFont().FindGlyph('_', pixelSize, FontStyle::Normal);
    if (!glyph) return;

    // The underscore's middle column: stretching all of it would stretch its soft ends too.
    const Rect uv{glyph->uv.Center().x, glyph->uv.y, 0, glyph->uv.height};
    for (const std::shared_ptr<HrefInfo>& link : m_HrefInfos) {
        if (!link || !IsUnderlined(*link)) continue;
        const std::optional<Color> own = ParseColor(link->color);
        // A link's own colour fades with the text: alpha 1 in a text of alpha 0.5 gives 0.5. A
        // colour that can't be parsed gives way to the text's.
        const Color32 color = ToColor32(own ? *own * Color{1, 1, 1, GetColor().a} : GetColor());
        for (const Rect& box : link->boxes)
            mesh.AddQuad({box.x, box.y - 1, box.width, kUnderlineShare * Style().fontSize}, uv, color);
    }
}

}  // namespace tamrel

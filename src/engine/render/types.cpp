/*
 * Tells the type registry how the rendering classes look from outside: the names scripts call, the
 * fields they set, and the loader for each kind of file. RegisterRenderTypes runs one helper per
 * subject, and each helper chains calls on the builders it gets from the registry. Registering
 * reads no rendering state: the lambdas look up Graphics, where they need it, when they are
 * called. The quoted names are what scripts and files use, so a C++ member can be renamed without
 * changing them.
 */
#include "engine/render/types.h"

#include "base/limits.h"
#include "engine/object/type_builder.h"
#include "engine/render/asset_loaders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

// The access for settings that scripts may change as well as read. A setting registered without it
// gets the default of `Setting`.
constexpr Scripts kOpen = Scripts::ReadWrite;

using Name = std::string_view;

// Looked up at each call, so that no registered lambda holds on to one particular Graphics.
ShaderGlobals& Globals() {
    return Service<Graphics>().globals;
}

// The colour format is fixed, and only a missing depth is filled in: (256, 128) gives a target
// with 24 depth bits, while an explicit 0 is passed on as 0.
RenderTarget& NewTarget(int width, int height, std::optional<int> depthBits) {
    return Create<RenderTarget>(TargetSpec{width, height, PixelFormat::Rgba8, depthBits.value_or(24)});
}

void RegisterTextures(Registry& types) {
    // Each name is paired with its enumerator, so the order of a list does not affect the values.
    types.Enum<Filter>("Filter",
                       {{"Point", Filter::Point}, {"Bilinear", Filter::Bilinear}, {"Trilinear", Filter::Trilinear}});
    types.Enum<Wrap>("Wrap", {{"Clamp", Wrap::Clamp}, {"Repeat", Wrap::Repeat}, {"Mirror", Wrap::Mirror}});
    // Decode reads the limit on a picture's side at each call, so a changed limit holds from the
    // next picture on. Pixels cross as Color but are stored through Color32, so a colour that was
    // set may read back slightly rounded. Both encoders go through ToPicture and thus need pixels
    // in memory.
    types.Class<Texture>("Texture")
        .LoadsFrom<&LoadTexture>({"png", "jpg", "jpeg"})
        .Constructor<int, int>("width", "height")
        .Function(
            "Decode",
            [](ByteView file) -> auto& { return Create<Texture>(DecodePicture(file, Limits::Current().pictureSide)); },
            "pngOrJpeg")
        .Function(
            "ReadScreen", []() -> auto& { return Create<Texture>(Service<Graphics>().ReadPixels()); })
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("filter", &Texture::filter)
        .Property("wrap", &Texture::wrap)
        .Property("mipmaps", &Texture::mipmaps)
        .Method(
            "GetPixel", [](Texture& self, int x, int y) { return ToColor(self.GetPixel(x, y)); }, "x", "y")
        .Method(
            "SetPixel", [](Texture& self, int x, int y, Color color) { self.SetPixel(x, y, ToColor32(color)); }, "x",
            "y", "color")
        .Method("EncodePng", [](Texture& self) { return EncodePng(self.ToPicture()); })
        .Method(
            "EncodeJpeg", [](Texture& self, int quality) { return EncodeJpeg(self.ToPicture(), quality); }, "quality");
    // As a Texture, a target also takes the pixel methods, but these fail for it because its
    // pixels are only on the device. ReadBack is the way round: it copies them into a new plain
    // Texture, which can then be read or encoded.
    types.Class<RenderTarget, Texture>("RenderTarget")
        .Function("New", &NewTarget, "width", "height", "depthBits")
        .Method(
            "ReadBack",
            [](RenderTarget & self) -> auto& { return Create<Texture>(Service<Graphics>().ReadPixels(&self)); });
}

// Adds the four settings that a sprite file and an atlas entry have in common, so that both spell
// them alike; a name changed here changes in both. T needs members with these names. The builder
// is handed back so that the caller can go on with the settings of its own record.
template <class T>
TypeBuilder<T> WithShape(TypeBuilder<T> record) {
    return record.Setting("rect", &T::rect)
        .Setting("pivot", &T::pivot)
        .Setting("border", &T::border)
        .Setting("pixelsPerUnit", &T::pixelsPerUnit);
}

void RegisterSprites(Registry& types) {
    WithShape(types.Record<SpriteFile>("SpriteFile"))
        .Setting("texture", &SpriteFile::texture)
        .Setting("atlas", &SpriteFile::atlas)
        .HiddenFromScripts();
    WithShape(types.Record<SpriteAtlas::Entry>("AtlasEntry"))
        .Setting("name", &SpriteAtlas::Entry::name)
        .HiddenFromScripts();
    types.Record<AtlasFile>("AtlasFile")
        .Setting("texture", &AtlasFile::texture)
        .Setting("sprites", &AtlasFile::sprites)
        .HiddenFromScripts();

    // The picture formats are registered for Texture as well, so the same file can be loaded as
    // either class, and the class that is asked for picks the loader.
    types.Class<Sprite>("Sprite")
        .LoadsFrom<&LoadSprite>({"sprite.json"})
        .LoadsFrom<&LoadPictureAsSprite>({"png", "jpg", "jpeg"})
        .Function(
            "New", [](Texture & texture, std::optional<Rect> rect) -> auto& {
                // A missing rect becomes a default Rect, so the sprite cannot tell it from a
                // default one that was passed on purpose.
                return Create<Sprite>(texture, SpriteShape{rect.value_or(Rect())});
            },
            "texture", "rect")
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::rect, Scripts::ReadOnly)
        .Property("pivot", &Sprite::pivot)
        .Property("border", &Sprite::border);
    types.Class<SpriteAtlas>("SpriteAtlas")
        .LoadsFrom<&LoadAtlas>({"atlas.json"})
        .Method("GetSprite", &SpriteAtlas::GetSprite, "name");
}

void RegisterMaterials(Registry& types) {
    // These setters mirror those of Material below, but write to the one ShaderGlobals that
    // Graphics holds instead of to a single material. A texture comes as a pointer, and a null one
    // is passed on as it is.
    types.Class<Shader>("Shader")
        .LoadsFrom<&LoadShader>({"shader"})
        .Function("Find", &Shader::Find, "name")
        .Function(
            "SetGlobalFloat", [](Name name, float value) { Globals().SetFloat(name, value); }, "name", "value")
        .Function(
            "SetGlobalVector", [](Name name, Vector4 value) { Globals().SetVector(name, value); }, "name", "value")
        .Function(
            "SetGlobalColor", [](Name name, Color value) { Globals().SetColor(name, value); }, "name", "value")
        .Function(
            "SetGlobalTexture", [](Name name, Texture* value) { Globals().SetTexture(name, value); }, "name", "value")
        .Function(
            "SetGlobalKeyword", [](Name name, bool on) { Globals().keywords.Set(name, on); }, "name", "on")
        .StaticProperty(
            "maxDetail", [] { return Globals().maxDetail; }, [](int limit) { Globals().maxDetail = limit; });
    // The lambdas settle the parameter types that scripts see. Keywords go straight into the
    // material's own set and not through a property setter. Only floats and colours have a getter
    // here. The queue has a getter and a setter, while the shader is bound as a plain field.
    types.Class<Material>("Material")
        .LoadsFrom<&LoadMaterial>({"material.json"})
        .Constructor<Shader*>("shader")
        .Property("shader", &Material::shader)
        .Property("queue", &Material::Queue, &Material::SetQueue)
        .Method("Clone", &Material::Clone)
        .Method(
            "HasProperty", [](Material& self, Name name) { return self.HasProperty(name); }, "name")
        .Method(
            "GetFloat", [](Material& self, Name name) { return self.GetFloat(name); }, "name")
        .Method(
            "GetColor", [](Material& self, Name name) { return self.GetColor(name); }, "name")
        .Method(
            "SetFloat", [](Material& self, Name name, float value) { self.SetFloat(name, value); }, "name", "value")
        .Method(
            "SetVector", [](Material& self, Name name, Vector4 value) { self.SetVector(name, value); }, "name", "value")
        .Method(
            "SetColor", [](Material& self, Name name, Color value) { self.SetColor(name, value); }, "name", "value")
        .Method(
            "SetTexture", [](Material& self, Name name, Texture* value) { self.SetTexture(name, value); }, "name",
            "value")
        .Method(
            "SetKeyword", [](Material& self, Name name, bool on) { self.keywords.Set(name, on); }, "name", "on");
}

void RegisterMeshes(Registry& types) {
    types.Record<MeshFile>("MeshFile")
        .Setting("positions", &MeshFile::positions)
        .Setting("normals", &MeshFile::normals)
        .Setting("uvs", &MeshFile::uvs)
        .Setting("indices", &MeshFile::indices)
        .HiddenFromScripts();
    // One class with two file formats: "mesh.json" and the packed "mesh". Formats are written
    // without a leading dot and may have two parts. Both properties are worked out from the mesh
    // at each read and have no setter, so scripts cannot change the geometry through them.
    types.Class<Mesh>("Mesh")
        .LoadsFrom<&LoadMesh>({"mesh.json"})
        .LoadsFrom<&LoadPackedMesh>({"mesh"})
        .Property("vertexCount", [](Mesh& self) { return self.Vertices().size(); })
        .Property("size", [](Mesh& self) { return self.GetBounds().Size(); });
}

void RegisterCamera(Registry& types) {
    types.Enum<CameraClear>(
        "CameraClear",
        {{"Color", CameraClear::Color}, {"Depth", CameraClear::Depth}, {"Nothing", CameraClear::Nothing}});
    // `main` is asked of Camera::Main at each read and has no setter here; what a script can set
    // is `isMain` on a camera.
    types.Component<Camera>("Camera")
        .StaticProperty("main", &Camera::Main)
        .Setting("isMain", &Camera::isMain, kOpen)
        .Setting("orthographic", &Camera::orthographic, kOpen)
        .Setting("orthographicSize", &Camera::orthographicSize, kOpen)
        .Setting("fieldOfView", &Camera::fieldOfView, kOpen)
        .Setting("nearClip", &Camera::nearClip, kOpen)
        .Setting("farClip", &Camera::farClip, kOpen)
        .Setting("depth", &Camera::depth, kOpen)
        .Setting("cullingMask", &Camera::cullingMask, kOpen)
        .Setting("clear", &Camera::clear, kOpen)
        .Setting("backgroundColor", &Camera::backgroundColor, kOpen)
        .Property("target", &Camera::target)
        .Property("pixelSize", &Camera::PixelSize)
        .Method("Render", &Camera::Render)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, "point")
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, "point")
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, "point");
}

void RegisterRenderers(Registry& types) {
    // The renderers below name this class as their base. Order and layer sit inside `sorting`, and
    // a member pointer cannot reach a field within a field, hence the lambdas. The layer crosses
    // as its name: reading gives layer.Name(), and writing builds a SortingLayer from the text.
    types.Component<Renderer>("Renderer")
        .Setting(
            "materials", [](Renderer& self) { return self.SharedMaterials(); }, &Renderer::SetSharedMaterials, kOpen)
        .Setting(
            "sortingLayer", [](Renderer& self) { return self.sorting.layer.Name(); },
            [](Renderer& self, const std::string& name) { self.sorting.layer = SortingLayer(name); }, kOpen)
        .Setting(
            "sortingOrder", [](Renderer& self) { return self.sorting.order; },
            [](Renderer& self, int order) { self.sorting.order = order; }, kOpen)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("ownMaterial", [](Renderer& self) { return self.OwnMaterial(); });
    // The mesh of a MeshRenderer is set on this separate component, which is no Renderer;
    // SkinnedMeshRenderer has a mesh setting of its own.
    types.Component<MeshFilter>("MeshFilter").Setting("sharedMesh", &MeshFilter::sharedMesh, kOpen);
    types.Component<MeshRenderer, Renderer>("MeshRenderer");
    types.Component<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Setting("sharedMesh", &SkinnedMeshRenderer::sharedMesh, kOpen)
        .Setting("bones", &SkinnedMeshRenderer::bones, kOpen);
    // `drawnSize` is the stored setting, whereas `size` is what Size() works out and cannot be
    // assigned.
    types.Component<SpriteRenderer, Renderer>("SpriteRenderer")
        .Setting("sprite", &SpriteRenderer::sprite, kOpen)
        .Setting("color", &SpriteRenderer::color, kOpen)
        .Setting("flipX", &SpriteRenderer::flipX, kOpen)
        .Setting("flipY", &SpriteRenderer::flipY, kOpen)
        .Setting("drawnSize", &SpriteRenderer::drawnSize, kOpen)
        .Property("size", &SpriteRenderer::Size);
    types.Component<LineRenderer, Renderer>("LineRenderer")
        .Setting("points", &LineRenderer::points, kOpen)
        .Setting("useWorldSpace", &LineRenderer::useWorldSpace, kOpen)
        .Setting("startWidth", &LineRenderer::startWidth, kOpen)
        .Setting("endWidth", &LineRenderer::endWidth, kOpen)
        .Setting("startColor", &LineRenderer::startColor, kOpen)
        .Setting("endColor", &LineRenderer::endColor, kOpen);
}

void RegisterLights(Registry& types) {
    types.Enum<LightType>("LightType", {{"Spot", LightType::Spot},
                                        {"Directional", LightType::Directional},
                                        {"Point", LightType::Point},
                                        {"Area", LightType::Area}});
    types.Component<Light>("Light")
        .Setting("type", &Light::type, kOpen)
        .Setting("color", &Light::color, kOpen)
        .Setting("intensity", &Light::intensity, kOpen)
        .Setting("range", &Light::range, kOpen)
        .Setting("spotAngle", &Light::spotAngle, kOpen)
        .Setting("cullingMask", &Light::cullingMask, kOpen);
    // The two probe components are hidden from scripts, so their settings ask for no script
    // access.
    types.Component<ReflectionProbe>("ReflectionProbe")
        .Setting("intensity", &ReflectionProbe::intensity)
        .Setting("importance", &ReflectionProbe::importance)
        .Setting("size", &ReflectionProbe::size)
        .Setting("center", &ReflectionProbe::center)
        .Setting("bakedTexture", &ReflectionProbe::bakedTexture)
        .HiddenFromScripts();
    types.Component<LightProbeGroup>("LightProbeGroup")
        .Setting("probePositions", &LightProbeGroup::probePositions)
        .HiddenFromScripts();
}

}  // namespace

// The helpers are local to this file, so a new one has to be called here or its types stay
// unregistered.
void RegisterRenderTypes(Registry& types) {
    RegisterTextures(types);
    RegisterSprites(types);
    RegisterMaterials(types);
    RegisterMeshes(types);
    RegisterCamera(types);
    RegisterRenderers(types);
    RegisterLights(types);
}

}  // namespace tamrel

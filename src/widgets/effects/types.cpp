/*
 * Describes the effect components to the type registry: what they derive from, which fields are
 * settings and which methods can be called by name. RegisterUIEffectTypes is the way in; it runs
 * two local helpers and then registers the remaining types itself. The strings are the registered
 * names, so renaming a C++ member leaves them as they were.
 */
#include "widgets/effects/types.h"

#include "engine/ui/settings.h"
#include "widgets/effects/gray_button.h"
#include "widgets/effects/gui_create_triangle.h"
#include "widgets/effects/shader_anim.h"
#include "widgets/effects/ui_mesh_renderer.h"
#include "widgets/effects/ui_renderer_order.h"
#include "widgets/effects/ui_shadow.h"
#include "widgets/effects/ui_vertex_optimize.h"
#include "widgets/effects/vert_index_as_uv1.h"

namespace tamrel {
namespace {

void RegisterShadow(Registry& types) {
    using enum ShadowStyle;
    using Additional = UIShadow::AdditionalShadow;
    types.Enum<ShadowStyle>(
        "ShadowStyle",
        {{"None", None}, {"Shadow", Shadow}, {"Outline", Outline}, {"Outline8", Outline8}, {"Shadow3", Shadow3}});
    types.Record<Additional>("AdditionalShadow")
        .Setting("blur", &Additional::blur)
        .Setting("style", &Additional::style)
        .Setting("effectColor", &Additional::effectColor)
        .Setting("effectDistance", &Additional::effectDistance)
        .Setting("useGraphicAlpha", &Additional::useGraphicAlpha);

    auto shadow = types.Component<UIShadow, MeshModifier>("UIShadow");
    // ModifyMesh reads these three fields while the mesh is built, so a change shows only after
    // the vertices are marked dirty. The watcher does that for changes made through the registry.
    AddWatchedSetting(shadow, "m_Style", &UIShadow::m_Style, &UIShadow::SetVerticesDirty);
    AddWatchedSetting(shadow, "m_EffectColor", &UIShadow::m_EffectColor, &UIShadow::SetVerticesDirty);
    AddWatchedSetting(shadow, "m_UseGraphicAlpha", &UIShadow::m_UseGraphicAlpha, &UIShadow::SetVerticesDirty);
    // These go through their setters so that the limits hold: a distance of {700, -1000} becomes
    // {600, -600}, and a blur factor of 3 becomes 2.
    shadow.Setting("m_EffectDistance", &UIShadow::EffectDistance, &UIShadow::SetEffectDistance, Scripts::ReadWrite)
        .Setting("m_BlurFactor", &UIShadow::BlurFactor, &UIShadow::SetBlurFactor)
        .Setting("m_AdditionalShadows", &UIShadow::m_AdditionalShadows);
}

void RegisterRenderers(Registry& types) {
    using Kind = ShaderPropertyKind;
    using Property = UIMeshRenderer::AnimatableProperty;
    types.Enum<Kind>("ShaderPropertyKind", {{"Color", Kind::Color},
                                            {"Vector", Kind::Vector},
                                            {"Float", Kind::Float},
                                            {"Range", Kind::Range},
                                            {"Texture", Kind::Texture}});
    // The kind matters only for telling textures from the rest, which are all copied as vectors.
    types.Record<Property>("AnimatableProperty").Setting("name", &Property::name).Setting("kind", &Property::kind);
    types.Component<UIMeshRenderer, Graphic>("UIMeshRenderer")
        .Setting("m_AnimatableProperties", &UIMeshRenderer::m_AnimatableProperties);
    // The component itself reacts to waking, enabling and a new parent; after a change of the
    // canvas's own order, ChangeOrder has to be called.
    types.Component<UIRendererOrder>("UIRendererOrder").Method("ChangeOrder", &UIRendererOrder::ChangeOrder);
}

}  // namespace

void RegisterUIEffectTypes(Registry& types) {
    RegisterShadow(types);
    RegisterRenderers(types);
    types.Static("LuaConstant").StaticProperty("atlas_icon", &LuaConstant::atlas_icon);
    types.Component<VertIndexAsUV1, MeshModifier>("VertIndexAsUV1")
        .Method(
            "ModifyMesh",
            [](VertIndexAsUV1& self, MeshBuilder mesh) {
                // ModifyMesh works in place, and `mesh` is this call's own parameter, so the
                // result has to be returned to reach the caller.
                self.ModifyMesh(mesh);
                return mesh;
            },
            "mesh");
    types.Component<UIVertexOptimize, MeshModifier>("UIVertexOptimize");
    types.Component<GuiCreateTriangle, Graphic>("GuiCreateTriangle")
        .Setting("trans", &GuiCreateTriangle::trans)
        .Method("SplitImage", &GuiCreateTriangle::SplitImage);
    // These fields need no setter: Tick reads lift_time and IsStopAtLast anew, and OwnMaterial
    // notices another image. The shader's own "_StopAtLast" is sent by StartAnim only.
    types.Component<ShaderAnim>("ShaderAnim")
        .Setting("lift_time", &ShaderAnim::lift_time, Scripts::ReadWrite)
        .Setting("img", &ShaderAnim::img, Scripts::ReadWrite)
        .Setting("IsStopAtLast", &ShaderAnim::IsStopAtLast, Scripts::ReadWrite)
        .Method("StartAnim", &ShaderAnim::StartAnim, "isstop")
        .Method("StopAnim", &ShaderAnim::StopAnim);
    types.Component<GrayButton, Button>("GrayButton")
        .Method("BeGray", &GrayButton::BeGray)
        .Method("BeNormal", &GrayButton::BeNormal);
}

}  // namespace tamrel

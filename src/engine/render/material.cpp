/*
 * Looks up a material's queue and values first in the material, then in its shader, then as a
 * fixed fallback, and makes the shared defaults and the clones.
 */
#include "engine/render/material.h"

#include "base/text.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

// A type of its own, so that the service lookup by type finds this map and no other.
struct DefaultMaterials : TextMap<Ref<Material>> {};

}  // namespace

Material::Material(Shader* shader) : shader(shader) {
    if (shader) name = shader->name;
}

Material& Material::Default(std::string_view shaderName) {
    auto& materials = Service<DefaultMaterials>();
    auto found = materials.find(shaderName);
    if (found == materials.end()) found = materials.emplace(shaderName, nullptr).first;
    Ref<Material>& material = found->second;
    // The entry and its shader are checked separately, so whichever is empty is filled again on
    // the next call.
    if (!material) material = Create<Material>(nullptr);
    if (!material->shader) material->shader = Shader::Require(shaderName);
    return *material;
}

Material& Material::Clone() const {
    Material& copy = Create<Material>(shader);
    static_cast<PropertyBlock&>(copy) = *this;
    copy.name = name;
    copy.keywords = keywords;
    copy.queue = queue;
    return copy;
}

int Material::Queue() const {
    if (queue >= 0) return queue;
    return shader ? shader->File().queue : render_queue::kOpaque;
}

Vector4 Material::GetVector(ShaderName property) const {
    const Vector4* value = FindVector(property);
    // Only a value that was never set falls through; a zero that was set counts.
    if (!value && shader) value = shader->Defaults().FindVector(property);
    return value ? *value : Vector4();
}

Color Material::GetColor(ShaderName property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

}  // namespace tamrel

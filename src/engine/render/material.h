#pragma once

#include "engine/render/shader.h"

namespace tamrel {

/// A shader with values for it. Without a shader it draws in the error colour.
class Material : public Asset, public PropertyBlock {
public:
    explicit Material(Shader* shader);

    /// The material that all share for a shader found by name, as a renderer's default. Leave it as it is.
    static Material& Default(std::string_view shaderName);

    Ref<Shader> shader;
    KeywordSet keywords;

    /// A new material with the same content, which is the caller's.
    Material& Clone() const;

    /// The shader's, unless one has been set. A negative number goes back to the shader's.
    int Queue() const;
    void SetQueue(int to) { queue = to; }

    /// Whether the shader declares it.
    bool HasProperty(ShaderName property) const { return shader && shader->HasProperty(property); }

    // What has been set, or else the shader's default, or else zero.
    float GetFloat(ShaderName property) const { return GetVector(property).x; }
    Vector4 GetVector(ShaderName property) const;
    Color GetColor(ShaderName property) const;

private:
    int queue = -1;
};

}  // namespace tamrel

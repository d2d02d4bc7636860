#pragma once

#include <vector>

#include "engine/render/shader_name.h"
#include "engine/render/texture.h"

namespace tamrel {

/// Values for a shader's uniforms, by name. Floats, vectors and colours are all kept as four numbers.
class PropertyBlock {
public:
    void SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(ShaderName name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetVector(ShaderName name, Vector4 value);
    void SetMatrix(ShaderName name, const Matrix4& value);
    void SetTexture(ShaderName name, Texture* texture);

    // Each gives null for what has not been set, or has been destroyed.
    const Vector4* FindVector(ShaderName name) const;
    const Matrix4* FindMatrix(ShaderName name) const;
    Texture* FindTexture(ShaderName name) const;

    void Clear();

    bool SameApartFromMainTexture(const PropertyBlock& other) const;

private:
    /// Sorted by name, so that equal content compares equal.
    template <class Value>
    using Values = std::vector<std::pair<ShaderName, Value>>;

    Ref<Texture> mainTexture;
    Values<Vector4> vectors;
    Values<Matrix4> matrices;
    Values<Ref<Texture>> textures;
};

/// The keywords that are switched on.
class KeywordSet {
public:
    void Set(ShaderName keyword, bool on);
    bool Has(ShaderName keyword) const;

    bool operator==(const KeywordSet&) const = default;

private:
    std::vector<ShaderName> sorted;
};

}  // namespace tamrel

#pragma once

#include <span>

#include "engine/render/property_block.h"
#include "formats/shader_file.h"

namespace tamrel {

/// A program for drawing, as docs/shaders.md describes. Each pass is compiled when it is first drawn with.
class Shader : public Asset {
public:
    /// Reads the text of a shader file. What it includes comes from the built-in `shaders/include/`.
    Shader(std::string_view fileName, std::string_view text);

    /// The built-in shader that declares this name, or else a live one that does; null when there is none.
    static Shader* Find(std::string_view declaredName);

    /// Fails where `Find` gives null.
    static Shader& Require(std::string_view declaredName);

    const ShaderFile& File() const { return file; }

    /// Those of the most detailed level that is within the limit, or else of the plainest.
    std::span<const ShaderFile::Pass> Passes(int maxDetail) const;

    /// Whether it declares the property.
    bool HasProperty(ShaderName property) const;
    const PropertyBlock& Defaults() const { return defaults; }
    Texture* DefaultTexture(ShaderName property) const;

    /// A bit for each of the shader's keywords that is in either set.
    uint32_t KeywordMask(const KeywordSet& own, const KeywordSet& global) const;

private:
    ShaderFile file;
    std::vector<ShaderName> keywords;
    PropertyBlock defaults;
    std::vector<std::pair<ShaderName, Texture& (*)()>> defaultTextures;
};

/// What holds for every shader. A material's own values and a shader's defaults come before these.
struct ShaderGlobals : PropertyBlock {
    KeywordSet keywords;
    int maxDetail = INT32_MAX;
};

}  // namespace tamrel

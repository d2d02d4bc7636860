/*
 * Finds shaders by declared name and answers questions about a parsed one. Each Shader parses its
 * text, sorts the property defaults into vectors and textures, and registers itself with
 * ShaderLibrary. The library parses the built-in files up front for their names, but creates a
 * Shader from one only when Find needs it.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/scene/engine.h"

namespace tamrel {

namespace {

std::string ReadInclude(std::string_view name) {
    const std::string path = fmt::format("shaders/include/{}", name);
    for (const EmbeddedFile& file : BuiltInFiles())
        if (file.path == path) return std::string(file.bytes);
    throw Error("there is no built-in file \"{}\"", path);
}

/// Knows the shaders by the names that they declare. A built-in one is made when it is first asked for.
class ShaderLibrary {
public:
    ShaderLibrary() {
        for (const EmbeddedFile& file : BuiltInFiles())
            if (file.path.ends_with(".shader"))
                entries[ParseShaderFile(file.path, file.bytes, &ReadInclude).name].builtIn = &file;
    }

    void Add(Shader& shader) {
        Entry& entry = entries[shader.File().name];
        // A built-in entry ignores another shader of the same name; among the rest, the last one
        // made wins. A built-in shader that Find creates also passes through here, and Find does
        // the storing.
        if (!entry.builtIn) entry.shader = shader;
    }

    Shader* Find(std::string_view name) {
        const auto found = entries.find(name);
        if (found == entries.end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.shader && entry.builtIn) entry.shader = Create<Shader>(entry.builtIn->path, entry.builtIn->bytes);
        return entry.shader;
    }

private:
    struct Entry {
        const EmbeddedFile* builtIn = nullptr;
        Ref<Shader> shader;
    };

    TextMap<Entry> entries;
};

}  // namespace

Shader::Shader(std::string_view fileName, std::string_view text)
    : file(ParseShaderFile(fileName, text, &ReadInclude)), keywords(file.keywords.begin(), file.keywords.end()) {
    name = file.name;
    for (const ShaderFile::Property& property : file.properties) {
        // Functions are kept instead of textures, so a plain texture is fetched only when it is
        // used. Any name but "white" and "black" gives gray.
        if (property.texture.empty())
            defaults.SetVector(property.name, property.value);
        else
            defaultTextures.emplace_back(property.name, property.texture == "white"   ? &Texture::White
                                                        : property.texture == "black" ? &Texture::Black
                                                                                      : &Texture::Gray);
    }
    Service<ShaderLibrary>().Add(*this);
}

Shader* Shader::Find(std::string_view declaredName) {
    return Service<ShaderLibrary>().Find(declaredName);
}

Shader& Shader::Require(std::string_view declaredName) {
    if (Shader* shader = Find(declaredName)) return *shader;
    throw Error("there is no shader \"{}\"", declaredName);
}

std::span<const ShaderFile::Pass> Shader::Passes(int maxDetail) const {
    // The first match wins, so levels must run from most to least detailed. With 300, 200 and 100,
    // a limit of 250 gives 200, and a limit of 50 falls through to the last.
    for (const ShaderFile::Level& level : file.levels)
        if (level.detail <= maxDetail) return level.passes;
    return file.levels.back().passes;
}

bool Shader::HasProperty(ShaderName property) const {
    return defaults.FindVector(property) || DefaultTexture(property);
}

Texture* Shader::DefaultTexture(ShaderName property) const {
    for (const auto& [declared, plain] : defaultTextures)
        if (declared == property) return &plain();
    return nullptr;
}

uint32_t Shader::KeywordMask(const KeywordSet& own, const KeywordSet& global) const {
    // Bit i stands for `keywords[i]`: with the first keyword in `own` and the third in `global`,
    // the mask is 1 | 4 = 5. There is room for 32 keywords.
    uint32_t mask = 0;
    for (size_t i = 0; i < keywords.size(); ++i)
        if (own.Has(keywords[i]) || global.Has(keywords[i])) mask |= 1U << i;
    return mask;
}

}  // namespace tamrel

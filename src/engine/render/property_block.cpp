/*
 * Stores shader values as small vectors of pairs sorted by name, each name at most once. Setting,
 * finding and comparing all rest on that order. The main texture lives apart from the rest, so
 * that blocks can be compared without it.
 */
#include "engine/render/property_block.h"

#include <algorithm>

namespace tamrel {
namespace {

// Gives the first entry not below the name: where it is, or where it has to be inserted. With
// names 2 and 5, looking for 4 gives the place of 5, so callers must still compare the name.
template <class Values>
auto PlaceOf(Values& values, ShaderName name) {
    return std::ranges::find_if(values, [&](const auto& entry) { return entry.first >= name; });
}

template <class Value>
void Store(std::vector<std::pair<ShaderName, Value>>& values, ShaderName name, const Value& value) {
    const auto place = PlaceOf(values, name);
    if (place != values.end() && place->first == name)
        place->second = value;
    else
        values.emplace(place, name, value);
}

template <class Value>
const Value* Find(const std::vector<std::pair<ShaderName, Value>>& values, ShaderName name) {
    const auto place = PlaceOf(values, name);
    return place != values.end() && place->first == name ? &place->second : nullptr;
}

}  // namespace

void PropertyBlock::SetVector(ShaderName name, Vector4 value) {
    Store(vectors, name, value);
}

void PropertyBlock::SetMatrix(ShaderName name, const Matrix4& value) {
    Store(matrices, name, value);
}

void PropertyBlock::SetTexture(ShaderName name, Texture* texture) {
    if (name == ShaderName::MainTexture())
        mainTexture = texture;
    else
        Store(textures, name, Ref<Texture>(texture));
}

const Vector4* PropertyBlock::FindVector(ShaderName name) const {
    return Find(vectors, name);
}

const Matrix4* PropertyBlock::FindMatrix(ShaderName name) const {
    return Find(matrices, name);
}

Texture* PropertyBlock::FindTexture(ShaderName name) const {
    // Null comes back both for a texture never set and for one set to null.
    const Ref<Texture>* texture = name == ShaderName::MainTexture() ? &mainTexture : Find(textures, name);
    return texture ? texture->Get() : nullptr;
}

void PropertyBlock::Clear() {
    mainTexture = nullptr;
    vectors.clear();
    matrices.clear();
    textures.clear();
}

// Comparing pair by pair works because equal content has the same order, however it was set.
bool PropertyBlock::SameApartFromMainTexture(const PropertyBlock& other) const {
    return vectors == other.vectors && matrices == other.matrices && textures == other.textures;
}

void KeywordSet::Set(ShaderName keyword, bool on) {
    // Inserting at the lower bound keeps the order that the binary search in Has() needs, and a
    // keyword already there is not added twice.
    if (!on)
        std::erase(sorted, keyword);
    else if (!Has(keyword))
        sorted.insert(std::ranges::lower_bound(sorted, keyword), keyword);
}

bool KeywordSet::Has(ShaderName keyword) const {
    return std::ranges::binary_search(sorted, keyword);
}

}  // namespace tamrel

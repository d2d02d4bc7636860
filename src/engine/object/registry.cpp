/*
 * Builds and owns the type descriptions and finds them by name or by an instance's dynamic type.
 * Creating a Registry makes it the current one and registers Object and Asset, so other classes
 * can name them as bases. Add stores each description and fills the class's note, through which
 * later registrations find their base.
 */
#include "engine/object/registry.h"

#include "engine/object/type_builder.h"

namespace tamrel {
namespace {

Registry* current = nullptr;

}  // namespace

Registry::Registry() {
    if (current) throw Error("there is a type registry already");
    current = this;
    Class<Object>("Object");
    Class<Asset, Object>("Asset").Property("name", &Asset::name);
}

Registry::~Registry() {
    // Without this the notes would dangle, and the next registry would reject the same classes as
    // registered twice.
    for (const TypeInfo** note : notes) *note = nullptr;
    current = nullptr;
}

Registry& Registry::Current() {
    if (!current) throw Error("there is no type registry");
    return *current;
}

TypeInfo& Registry::Add(std::string_view name, TypeInfo::Kind kind, const TypeInfo** note,
                        const TypeInfo* const* base) {
    if (byName.contains(name) || (note && *note)) throw Error("{} is registered twice", name);
    if (base && !*base) throw Error("{} is registered before its base class", name);

    TypeInfo& type = *types.emplace_back(new TypeInfo{std::string(name), kind, base ? *base : nullptr});
    byName.emplace(name, &type);
    // A new class may be a closer match for instances that were looked up before, so the cached
    // answers are dropped.
    byDynamicType.clear();
    if (note) *notes.emplace_back(note) = &type;
    return type;
}

TypeInfo& Registry::Reopen(const TypeInfo* type) {
    if (!type) throw Error("a class is extended before it is registered");
    return const_cast<TypeInfo&>(*type);
}

TypeBuilder<void> Registry::Static(std::string_view name) {
    return TypeBuilder<void>(Add(name, TypeInfo::Kind::Static));
}

TypeBuilder<void> Registry::ExtendStatic(std::string_view name) {
    return TypeBuilder<void>(Reopen(Find(name)));
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* Registry::TypeOf(const Reflected& instance) {
    const auto [entry, isNew] = byDynamicType.try_emplace(typeid(instance));
    if (isNew) {
        // There is no early exit: bases are registered first, so the last match is the most
        // derived. An Asset matches Object, then Asset, and ends as Asset. Without a match, null
        // is cached.
        for (const auto& type : types)
            if (type->contains && type->contains(instance)) entry->second = type.get();
    }
    return entry->second;
}

const TypeInfo* Reflected::FindType() const {
    return current ? current->TypeOf(*this) : nullptr;
}

}  // namespace tamrel

#pragma once

#include "engine/object/member_adapters.h"
#include "engine/object/registry.h"

namespace tamrel {

namespace adapters {

// Out of line, so that a registration compiles to little more than calls.
PropertyInfo& AddProperty(TypeInfo& type, const char* name, const ValueType& value, Accessor* owned, Scripts scripts,
                          bool isSetting, bool isStatic);
FunctionInfo& AddFunction(TypeInfo& type, const char* name, std::span<const Parameter> parameters,
                          const char* const* names, const ValueType* result, Invoker* owned, bool isStatic,
                          bool visibleToScripts);

/// Marks the function as one that runs no scripts, or fails with why it cannot be one.
void PromiseNoScripts(const TypeInfo& type, FunctionInfo& function);

template <class T>
concept NotAccess = !std::is_same_v<T, Scripts>;

}  // namespace adapters

/// Describes the members of one class, a line each.
///
/// A getter, setter or method is a pointer to a member, or a function or lambda that takes the object first.
/// Parameters: `T&` needs an instance, while `T*`, `Ref<T>`, `shared_ptr<T>`, optionals, callbacks and script
/// references also take nil and may be left off the end. A reference to a value (`float&`) is an out-argument. Members
/// with the same name are overloads. A list or event field is a live view to scripts.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type(type) {}

    /// A field that templates fill and clones copy.
    template <class Field>
    TypeBuilder& Setting(const char* name, Field field, Scripts scripts = Scripts::Hidden) {
        static_assert(adapters::Property<T, Field, adapters::InPlace>::kIsWritable, "a setting needs a setter");
        return AddProperty<T>(name, field, adapters::InPlace(), scripts, true);
    }

    template <class Getter, adapters::NotAccess Setter>
    TypeBuilder& Setting(const char* name, Getter getter, Setter setter, Scripts scripts = Scripts::Hidden) {
        return AddProperty<T>(name, getter, setter, scripts, true);
    }

    /// A field, or a getter without a setter, that only scripts see.
    template <class Getter>
    TypeBuilder& Property(const char* name, Getter getter, Scripts scripts = Scripts::ReadWrite) {
        return AddProperty<T>(name, getter, adapters::InPlace(), scripts, false);
    }

    template <class Getter, adapters::NotAccess Setter>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter) {
        return AddProperty<T>(name, getter, setter, Scripts::ReadWrite, false);
    }

    /// A static variable by its address, or a getter without a setter.
    template <class Getter>
    TypeBuilder& StaticProperty(const char* name, Getter getter, Scripts scripts = Scripts::ReadWrite) {
        if constexpr (std::is_invocable_v<Getter>) {
            return AddProperty<void>(name, getter, adapters::InPlace(), scripts, false);
        } else {
            const auto variable = [getter]() -> auto& {
                return *getter;
            };
            return StaticProperty(name, variable, scripts);
        }
    }

    template <class Getter, adapters::NotAccess Setter>
    TypeBuilder& StaticProperty(const char* name, Getter getter, Setter setter) {
        return AddProperty<void>(name, getter, setter, Scripts::ReadWrite, false);
    }

    template <class Callable, class... Names>
    TypeBuilder& Method(const char* name, Callable callable, Names... argumentNames) {
        return AddFunction<T>(name, callable, true, argumentNames...);
    }

    /// A method that `SceneObject::Send` reaches by name, and scripts do not.
    template <class Callable, class... Names>
    TypeBuilder& Message(const char* name, Callable callable, Names... argumentNames) {
        return AddFunction<T>(name, callable, false, argumentNames...);
    }

    /// A static function.
    template <class Callable, class... Names>
    TypeBuilder& Function(const char* name, Callable callable, Names... argumentNames) {
        return AddFunction<void>(name, callable, true, argumentNames...);
    }

    /// Lets scripts index an instance with a number: `x[0]` reads through `getter(index)` and `x[0] = value` writes
    /// through `setter(index, value)`.
    template <class Getter, class Setter>
    TypeBuilder& Indexer(Getter getter, Setter setter) {
        AddFunction<T>(kIndexerName, getter, false, "index");
        return AddFunction<T>(kIndexerName, setter, false, "index", "value");
    }

    /// Lets scripts call `New`.
    template <class... Args, class... Names>
    TypeBuilder& Constructor(Names... argumentNames) {
        const auto make = [](Args... args) -> decltype(auto) {
            if constexpr (std::is_base_of_v<Object, T>)
                return Create<T>(std::forward<Args>(args)...);
            else
                return std::make_shared<T>(std::forward<Args>(args)...);
        };
        return Function("New", make, argumentNames...);
    }

    /// Makes bundle entries and built-in resources of these formats ("png", "material.json") load as this class.
    /// `Load` takes an `AssetSource` and gives a reference to a new object. When a request fits several classes, the
    /// one registered first is taken.
    template <auto Load>
    TypeBuilder& LoadsFrom(std::initializer_list<std::string> formats) {
        type.loaders.push_back({formats, [](const AssetSource& source) -> Object* { return &Load(source); }});
        return *this;
    }

    /// Promises that the method registered last never runs a script, nor touches a script machine in any other way, so
    /// that compiled scripts call it without leaving their compiled code. Should it break the promise, the call fails
    /// instead. A method that cannot have that compiled form is refused here, with the reason.
    TypeBuilder& RunsNoScripts() {
        adapters::PromiseNoScripts(type, *type.functions.back());
        return *this;
    }

    /// Templates can still use the class; scripts have no table for it.
    TypeBuilder& HiddenFromScripts() {
        type.visibleToScripts = false;
        return *this;
    }

private:
    template <class Owner, class Getter, class Setter>
    TypeBuilder& AddProperty(const char* name, Getter getter, Setter setter, Scripts scripts, bool isSetting) {
        using Adapter = adapters::Property<Owner, Getter, Setter>;
        // An event's listeners are added and removed; only a setter of its own lets scripts replace it.
        constexpr bool kFixedEvent =
            kValueType<typename Adapter::Value>.kind == ValueKind::Event && std::is_same_v<Setter, adapters::InPlace>;
        if ((!Adapter::kIsWritable || kFixedEvent) && scripts == Scripts::ReadWrite) scripts = Scripts::ReadOnly;
        PropertyInfo& property =
            adapters::AddProperty(type, name, kValueType<typename Adapter::Value>, new Adapter(getter, setter), scripts,
                                  isSetting, std::is_void_v<Owner>);
        property.readDirect = Adapter::kReadDirect;
        property.writeDirect = Adapter::kWriteDirect;
        property.runsScripts = !(std::is_member_object_pointer_v<Getter> && std::is_same_v<Setter, adapters::InPlace>);
        return *this;
    }

    template <class Owner, class Callable, class... Names>
    TypeBuilder& AddFunction(const char* name, Callable callable, bool visibleToScripts, Names... argumentNames) {
        using Adapter = adapters::Function<Owner, Callable>;
        static_assert(sizeof...(Names) == Adapter::kParameters.size(), "name every argument");
        const char* const names[] = {argumentNames..., nullptr};
        adapters::AddFunction(type, name, Adapter::kParameters, names, Adapter::kResult, new Adapter(callable),
                              std::is_void_v<Owner>, visibleToScripts)
            .direct = Adapter::kDirect;
        return *this;
    }

    TypeInfo& type;
};

template <class T, class Base>
TypeBuilder<T> Registry::Class(std::string_view name) {
    const TypeInfo* const* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        base = &registeredType<Base>;
    } else if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>) {
        base = &registeredType<std::conditional_t<std::is_base_of_v<Asset, T>, Asset, Object>>;
    }
    static_assert(std::is_base_of_v<Object, T> || std::is_base_of_v<Shared, T>);
    const auto kind = std::is_base_of_v<Object, T> ? TypeInfo::Kind::Object : TypeInfo::Kind::Shared;
    TypeInfo& type = Add(name, kind, &registeredType<T>, base);
    type.contains = [](const Reflected& instance) { return dynamic_cast<const T*>(&instance) != nullptr; };
    return TypeBuilder<T>(type);
}

template <class T, class Base>
TypeBuilder<T> Registry::Component(std::string_view name) {
    TypeBuilder<T> builder = Class<T, Base>(name);
    if constexpr (std::is_default_constructible_v<T>) types.back()->createComponent = []() -> Object* { return new T; };
    return builder;
}

template <class T>
TypeBuilder<T> Registry::Record(std::string_view name) {
    return TypeBuilder<T>(Add(name, TypeInfo::Kind::Record, &registeredType<T>));
}

template <class T>
void Registry::Enum(std::string_view name, std::initializer_list<std::pair<const char*, T>> values) {
    TypeInfo& type = Add(name, TypeInfo::Kind::Enum, &registeredType<T>);
    for (const auto& [valueName, value] : values) type.values.push_back({valueName, static_cast<int64_t>(value)});
}

template <class T>
TypeBuilder<T> Registry::Extend() {
    return TypeBuilder<T>(Reopen(registeredType<T>));
}

}  // namespace tamrel

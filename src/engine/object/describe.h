/*
 * Builds, at compile time, the descriptions by which values are read, written and called without
 * knowing their C++ types. `Describe<T>` says what kind of value `T` is and supplies the functions
 * that its kind needs; `kValueType<T>` adds copying and temporaries, and `RefTo` pairs it with an
 * address as a `ValueRef`. Arguments and results first take their carried form, so references to
 * instances travel as pointers and C strings as views. The type-erased functions cast addresses
 * without a check, so a `ValueRef` must name the type that really lies at its address.
 */
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "base/geometry.h"
#include "base/list.h"
#include "engine/object/object.h"
#include "engine/object/value_type.h"

namespace tamrel {

/// Where the registry notes the class that it has registered for `T`.
template <class T>
inline const TypeInfo* registeredType = nullptr;

/// Specialised for every family of types that can cross to scripts and templates. A plain struct is a record.
template <class T>
struct Describe {
    // Reached when no specialisation fits. An instance has to cross by pointer, reference or
    // `Ref`, since a copy would be a different object.
    static_assert(std::is_class_v<T> && !std::is_base_of_v<Reflected, T>, "this type cannot be passed by value");
    // The address is noted, not the value, because the class may be registered long after this
    // constant exists.
    static constexpr ValueType kType{.kind = ValueKind::Record, .registered = &registeredType<T>};
};

template <class T>
inline constexpr ValueType kValueType = [] {
    ValueType type = Describe<T>::kType;
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    // The temporary dies when `use` returns, so whatever is needed from it must be copied out by
    // then. This also demands that `T` can be made without arguments.
    type.withTemporary = [](FunctionRef<void(void*)> use) {
        T value{};
        use(&value);
    };
    return type;
}();

/// How an argument declared as a reference to an instance is held: as a pointer that may not be null.
template <class T>
struct Required {
    T* pointer = nullptr;
};

/// The type in which an argument or result that is declared as `T` is held while it crosses.
template <class T, class Plain = std::remove_cvref_t<T>>
using Carried =
    std::conditional_t<std::is_base_of_v<Reflected, Plain>, Required<Plain>,
                       std::conditional_t<std::is_convertible_v<Plain, const char*> && !std::is_null_pointer_v<Plain>,
                                          std::string_view, Plain>>;

/// The value in its carried form; a reference to the value itself when that is the form already.
template <class T>
decltype(auto) Carry(const T& value) {
    // An instance becomes a pointer to itself, a literal such as "abc" a view of its 3 characters,
    // and an `int` passes as a reference without a copy.
    if constexpr (std::is_base_of_v<Reflected, T>)
        return Required<T>{const_cast<T*>(&value)};
    else if constexpr (std::is_same_v<Carried<T>, T>)
        return (value);
    else
        return Carried<T>(value);
}

template <class T>
ValueRef RefTo(const T& value) {
    // Borrowed: the reference must not outlive `value`. A `ValueRef` also serves for writing
    // results, hence the cast, but a const original must not be written through it.
    return {&kValueType<T>, const_cast<T*>(&value)};
}

/// Hands the values to `use` as one span of `ValueRef`s.
template <class Use, class... Values>
decltype(auto) WithValueRefs(Use use, const Values&... values) {
    // The array and the temporaries from `Carry` last until `use` has returned, so `use` must not
    // keep the span or the addresses in it.
    return use(std::span<const ValueRef>(std::array<ValueRef, sizeof...(Values)>{RefTo(Carry(values))...}));
}

// Numbers and texts

template <ValueKind Kind, bool Nullable = false>
struct DescribeAs {
    static constexpr ValueType kType{.kind = Kind, .nullable = Nullable};
};

// clang-format off
template <> struct Describe<bool> : DescribeAs<ValueKind::Bool> {};
template <> struct Describe<float> : DescribeAs<ValueKind::Float> {};
template <> struct Describe<double> : DescribeAs<ValueKind::Double> {};
template <> struct Describe<std::string> : DescribeAs<ValueKind::Text> {};
template <> struct Describe<std::string_view> : DescribeAs<ValueKind::TextView> {};
// A full specialisation beats the one for pointers below, so a type crosses as a type and not as
// an instance.
template <> struct Describe<const TypeInfo*> : DescribeAs<ValueKind::Type> {};
// clang-format on

template <std::integral T>
struct Describe<T> {
    // An `int32_t` gives size 4 and signed, a `uint8_t` size 1 and unsigned. `bool` is integral
    // too, but its own full specialisation wins.
    static constexpr ValueType kType{.kind = ValueKind::Integer, .integer = {sizeof(T), std::is_signed_v<T>}};
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Describe<T> {
    static constexpr ValueType kType{.kind = ValueKind::Enum,
                                     .registered = &registeredType<T>,
                                     .integer = Describe<std::underlying_type_t<T>>::kType.integer};
};

// Vectors and colours

inline constexpr const char* kAxisNames[] = {"x", "y", "z", "w"};
inline constexpr const char* kChannelNames[] = {"r", "g", "b", "a"};
inline constexpr const char* kRectFieldNames[] = {"x", "y", "width", "height"};
// These types are described as a row of floats named by index, so the fourth name, w, must match
// the fourth float.
static_assert(offsetof(Quaternion, w) == 3 * sizeof(float));

constexpr ValueType FloatsType(const char* name, const char* const* fields, size_t count, size_t required) {
    return {.kind = ValueKind::Floats, .floats = {name, {fields, count}, required}};
}

// clang-format off
template <> struct Describe<Vector2> { static constexpr ValueType kType = FloatsType("Vector2", kAxisNames, 2, 2); };
template <> struct Describe<Vector3> { static constexpr ValueType kType = FloatsType("Vector3", kAxisNames, 3, 2); };
template <> struct Describe<Vector4> { static constexpr ValueType kType = FloatsType("Vector4", kAxisNames, 4, 2); };
template <> struct Describe<Quaternion> { static constexpr ValueType kType = FloatsType("Quaternion", kAxisNames, 4, 4); };
template <> struct Describe<Color> { static constexpr ValueType kType = FloatsType("Color", kChannelNames, 4, 3); };
template <> struct Describe<Rect> { static constexpr ValueType kType = FloatsType("Rect", kRectFieldNames, 4, 4); };
// clang-format on

// Instances

template <class T, class Holder, auto Unwrap, auto Wrap>
struct DescribeInstance {
    // Reading unwraps the holder to a plain pointer, and writing wraps one again. The downcast
    // checks nothing, so whoever stores an instance must first make sure that it is a `T`.
    static constexpr ValueType kType{
        .kind = ValueKind::Instance,
        .nullable = !std::is_same_v<Holder, Required<T>>,
        .registered = &registeredType<T>,
        .instance = {[](const void* value) -> Reflected* { return Unwrap(*static_cast<const Holder*>(value)); },
                     [](void* value, Reflected* to) { *static_cast<Holder*>(value) = Wrap(static_cast<T*>(to)); }}};
};

template <class T>
struct InstanceForms {
    static T* OfPointer(const T* pointer) { return const_cast<T*>(pointer); }
    static T* OfRequired(const Required<T>& required) { return required.pointer; }
    static T* OfShared(const std::shared_ptr<T>& shared) { return shared.get(); }
    static T* OfRef(const Ref<T>& ref) { return ref.Get(); }
    static Required<T> ToRequired(T* pointer) { return {pointer}; }
    // `Share` takes a reference, so null has to be sorted out first.
    static std::shared_ptr<T> ToShared(T* pointer) { return pointer ? Share(*pointer) : nullptr; }
};

// Const is removed, so that `const T*` and `T*` lead to the same registered class.
template <class T>
struct Describe<T*> : DescribeInstance<std::remove_const_t<T>, T*, &InstanceForms<std::remove_const_t<T>>::OfPointer,
                                       &InstanceForms<std::remove_const_t<T>>::OfPointer> {};

template <class T>
struct Describe<Ref<T>> : DescribeInstance<T, Ref<T>, &InstanceForms<T>::OfRef, &InstanceForms<T>::OfPointer> {};

template <class T>
struct Describe<Required<T>>
    : DescribeInstance<T, Required<T>, &InstanceForms<T>::OfRequired, &InstanceForms<T>::ToRequired> {};

template <class T>
struct Describe<std::shared_ptr<T>>
    : DescribeInstance<T, std::shared_ptr<T>, &InstanceForms<T>::OfShared, &InstanceForms<T>::ToShared> {};

// Containers

template <class T, class Holder>
struct DescribeList {
    // `std::vector<bool>` packs its elements into bits, and a bit has no address to hand out.
    static_assert(!std::is_same_v<T, bool>, "the elements of a list need addresses");
    static_assert(!std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>,
                  "scripts keep lists: use Ref or string");

    static std::vector<T>& Of(const void* list) {
        Holder& holder = *static_cast<Holder*>(const_cast<void*>(list));
        if constexpr (std::is_same_v<Holder, List<T>>)
            return *holder;
        else
            return holder;
    }

    // In order: size, address of an element, insertion, removal and copy. Insertion adds a default
    // element and returns its address for the caller to fill; an index equal to the size appends.
    // Indexes are not checked, and an address may be stale once the list has changed its length.
    static constexpr ValueType kType{
        .kind = ValueKind::List,
        .element = &kValueType<T>,
        .list = {[](const void* list) { return Of(list).size(); },
                 [](const void* list, size_t index) -> void* { return &Of(list)[index]; },
                 [](void* list, size_t index) -> void* { return &*Of(list).emplace(Of(list).begin() + index); },
                 [](void* list, size_t index, size_t count) {
                     Of(list).erase(Of(list).begin() + index, Of(list).begin() + index + count);
                 },
                 [](const void* list) -> std::shared_ptr<void> {
                     return std::make_shared<Holder>(*static_cast<const Holder*>(list));
                 }}};
};

template <class T>
struct Describe<std::vector<T>> : DescribeList<T, std::vector<T>> {};

template <class T>
struct Describe<List<T>> : DescribeList<T, List<T>> {};

template <class T>
struct Describe<std::optional<T>> {
    static std::optional<T>& Of(const void* value) { return *static_cast<std::optional<T>*>(const_cast<void*>(value)); }

    // Treated as a list of at most one element: the size is 0 or 1 and the index is ignored. The
    // address may be asked for only when the size is 1. The last function puts in a default value,
    // replacing an old one.
    static constexpr ValueType kType{.kind = ValueKind::Optional,
                                     .nullable = true,
                                     .element = &kValueType<T>,
                                     .list = {[](const void* value) -> size_t { return Of(value).has_value(); },
                                              [](const void* value, size_t) -> void* { return &*Of(value); },
                                              [](void* value, size_t) -> void* { return &Of(value).emplace(); }}};
};

// Callbacks

template <class T>
inline constexpr const ValueType* kResultType = &kValueType<Carried<T>>;
// `void` has no description, so a null type stands for no result.
template <>
inline constexpr const ValueType* kResultType<void> = nullptr;

// Callbacks cross both ways. `Adopt` wraps a foreign function in a `Body`, which C++ calls like
// other callbacks; `Call` lets the other side call a C++ callback with its arguments as a span.
template <class Result, class... Args>
struct Describe<Callback<Result(Args...)>> {
    using Typed = Callback<Result(Args...)>;

    struct Body : Typed::TypedBody, ForeignHolder {
        bool Expired() const override { return function->Expired(); }

        Result Call(Args... args) override {
            if constexpr (std::is_void_v<Result>) {
                WithValueRefs([&](auto values) { function->Call(values, {}); }, args...);
            } else {
                // This default is what the caller gets if the function writes no result.
                Result result{};
                WithValueRefs([&](auto values) { function->Call(values, RefTo(result)); }, args...);
                return result;
            }
        }
    };

    static void Adopt(void* callback, std::unique_ptr<ForeignFunction> function) {
        auto* body = new Body;
        // The key must be read before the function is moved away.
        body->key = function->Key();
        body->function = std::move(function);
        *static_cast<Typed*>(callback) = Typed::Adopt(body);
    }

    template <class Arg>
    static decltype(auto) Unload(ValueRef argument) {
        // The address must hold the carried form of the parameter, as `kParameters` states it. For
        // a reference to an instance that is a `Required` whose pointer is not null.
        auto& carried = *static_cast<Carried<Arg>*>(argument.address);
        if constexpr (std::is_base_of_v<Reflected, std::remove_cvref_t<Arg>>)
            return *carried.pointer;
        else
            return (carried);
    }

    static void Call(const void* callback, std::span<const ValueRef> arguments, ValueRef result) {
        const Typed& typed = *static_cast<const Typed*>(callback);
        // Pairs each argument with its parameter by index, so the span needs at least as many
        // entries as there are parameters. A result is stored in its carried form; for `void` the
        // result reference is left alone and may be empty.
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<Result>)
                typed(Unload<Args>(arguments[I])...);
            else
                *static_cast<Carried<Result>*>(result.address) = Carry(typed(Unload<Args>(arguments[I])...));
        }
        (std::index_sequence_for<Args...>{});
    }

    static std::shared_ptr<void> Copy(const void* callback) {
        return std::make_shared<Typed>(*static_cast<const Typed*>(callback));
    }

    // A static member, because `kType` refers to it for as long as the program runs.
    static constexpr std::array<const ValueType*, sizeof...(Args)> kParameters{&kValueType<Carried<Args>>...};
    static constexpr ValueType kType{.kind = ValueKind::Callback,
                                     .nullable = true,
                                     .callback = {kParameters, kResultType<Result>, &Adopt, &Call, &Copy}};
};

template <class... Args>
struct Describe<Event<Args...>> {
    using Listener = typename Event<Args...>::Listener;
    static Event<Args...>& Of(void* event) { return *static_cast<Event<Args...>*>(event); }

    // The element is the listener's callback type, so a listener is described by the callback
    // specialisation above and handed over by address.
    static constexpr ValueType kType{
        .kind = ValueKind::Event,
        .element = &kValueType<Listener>,
        .event = {[](void* event, const void* listener) { Of(event).Add(*static_cast<const Listener*>(listener)); },
                  [](void* event, const void* listener) { Of(event).Remove(*static_cast<const Listener*>(listener)); },
                  [](void* event) { Of(event).Clear(); },
                  [](void* event, const void* from) { Of(event) = Of(const_cast<void*>(from)); }}};
};

/// References into a script machine say for themselves what they may refer to.
template <class T>
concept ScriptReference = std::is_same_v<decltype(T::kKind), const ValueKind>;

// Picked for types with a constant `kKind` member, which becomes their kind; they are marked as
// nullable.
template <ScriptReference T>
struct Describe<T> : DescribeAs<T::kKind, true> {};

}  // namespace tamrel

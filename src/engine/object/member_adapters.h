/*
 * Wraps a callable or a field in an Invoker or Accessor that takes its owner as a void pointer.
 * The general path (Invoke, Read, Write) passes addresses of Carried values, which are filled
 * before the call and can be read after it. A direct path passes Scalars through plain function
 * pointers, and exists only where the types involved fit one, which is settled at compile time.
 * Both paths end in CallOn, which recovers the owner's class.
 */
#pragma once

#include <functional>
#include <tuple>

#include "engine/object/describe.h"
#include "engine/object/type_info.h"

// The only code that is generated for each registered member. `Owner` is void for a static one.
namespace tamrel::adapters {

// The owner of a Reflected class must arrive as the address of its Reflected base, so the cast
// goes back through that type: with several bases, Owner may start at another address. std::invoke
// takes methods, field pointers and functions whose first parameter is the owner. decltype(auto)
// keeps the reference that a field gives, which Property needs in order to assign to it.
template <class Owner, class Callable, class... Args>
decltype(auto) CallOn(void* owner, const Callable& callable, Args&&... args) {
    if constexpr (std::is_void_v<Owner>)
        return callable(std::forward<Args>(args)...);
    else if constexpr (std::is_base_of_v<Reflected, Owner>)
        return std::invoke(callable, *static_cast<Owner*>(static_cast<Reflected*>(owner)), std::forward<Args>(args)...);
    else
        return std::invoke(callable, *static_cast<Owner*>(owner), std::forward<Args>(args)...);
}

/// Gives the plain function type of a callable, without the object that a method is called on.
template <bool TakesOwner, class Callable>
struct SignatureOf : SignatureOf<TakesOwner, typename SignatureOf<false, decltype(&Callable::operator())>::Type*> {};

// clang-format off
template <class R, class... A, bool N> struct SignatureOf<false, R (*)(A...) noexcept(N)> { using Type = R(A...); };
// Drops the owner parameter. A lambda `bool (Door&, int)` gets here in two steps: its operator()
// yields bool(Door&, int), and a pointer to that type then yields bool(int).
template <class R, class O, class... A, bool N> struct SignatureOf<true, R (*)(O, A...) noexcept(N)> { using Type = R(A...); };
// A method's object is not in its parameter list, so there is nothing to drop, whatever `T` is.
template <bool T, class R, class O, class... A, bool N> struct SignatureOf<T, R (O::*)(A...) noexcept(N)> { using Type = R(A...); };
template <bool T, class R, class O, class... A, bool N> struct SignatureOf<T, R (O::*)(A...) const noexcept(N)> { using Type = R(A...); };
// clang-format on

template <class Arg>
constexpr bool kIsOut = std::is_same_v<Arg, Carried<Arg>&>;

// A Reflected instance is carried as a pointer and handed over as the object itself. Other values
// are forwarded as declared: a by-value parameter may move out of `carried`, while a reference
// binds to it, so what the callee writes to an out parameter is still there for Collect.
template <class Arg>
decltype(auto) Unload(Carried<Arg>& carried) {
    if constexpr (std::is_base_of_v<Reflected, std::remove_cvref_t<Arg>>)
        return *carried.pointer;
    else
        return std::forward<Arg>(carried);
}

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

/// Whether a value declared as `T` crosses as a `Scalar`. A shared instance does not: a result would be let go of
/// before it reached the script.
template <class T>
constexpr bool IsScalar() {
    if constexpr (std::is_void_v<T>) {
        return true;
    } else {
        // The comparison relies on the order of ValueKind. A kind put in before Double counts as a
        // scalar here and, without a branch of its own in FromScalar and ToScalar, would be
        // handled there as an instance.
        constexpr ValueKind kind = kValueType<Carried<T>>.kind;
        return !IsSharedPointer<Carried<T>>::value && (kind <= ValueKind::Double || kind == ValueKind::Text ||
                                                       kind == ValueKind::TextView || kind == ValueKind::Instance);
    }
}

// Works for any holder type that can be made empty: the type's own `store` then puts the instance
// in.
template <class Holder>
Holder StoredInstance(Reflected* instance) {
    Holder holder{};
    kValueType<Holder>.instance.store(&holder, instance);
    return holder;
}

/// The argument that a parameter declared as `Arg` takes from a scalar.
template <class Arg>
decltype(auto) FromScalar(const Scalar& scalar) {
    using Plain = std::remove_cvref_t<Arg>;
    // The cast to `Plain` checks nothing, so a parameter of a Reflected class needs a non-null
    // instance of that class or of one derived from it. A TextView parameter only points at the
    // scalar's text, whereas Text gets a copy.
    constexpr ValueKind kind = kValueType<Carried<Arg>>.kind;
    if constexpr (kind == ValueKind::Bool)
        return scalar.boolean;
    else if constexpr (kind == ValueKind::Integer || kind == ValueKind::Enum)
        return static_cast<Plain>(scalar.integer);
    else if constexpr (kind == ValueKind::Float || kind == ValueKind::Double)
        return static_cast<Plain>(scalar.number);
    else if constexpr (kind == ValueKind::Text)
        return std::string(scalar.text);
    else if constexpr (kind == ValueKind::TextView)
        return scalar.text;
    else if constexpr (std::is_base_of_v<Reflected, Plain>)
        return *static_cast<Plain*>(scalar.instance);
    else
        return StoredInstance<Plain>(scalar.instance);
}

/// Stores a result in its scalar form. A text that lives on is only pointed to.
template <class Result>
void ToScalar(Result&& value, ScalarResult& result) {
    using Plain = std::remove_cvref_t<Result>;
    constexpr ValueKind kind = kValueType<Carried<Result>>.kind;
    Scalar& scalar = result.value;
    if constexpr (kind == ValueKind::Bool) {
        scalar.boolean = value;
    } else if constexpr (kind == ValueKind::Integer || kind == ValueKind::Enum) {
        scalar.integer = static_cast<int64_t>(value);
    } else if constexpr (kind == ValueKind::Float || kind == ValueKind::Double) {
        scalar.number = value;
    } else if constexpr (kind == ValueKind::Text && !std::is_lvalue_reference_v<Result>) {
        // A temporary string is moved into `result` first, because it ends before the view is
        // read. The view then points into `result`, which must stay where it is until then.
        result.text = std::forward<Result>(value);
        scalar.text = result.text;
    } else if constexpr (kind == ValueKind::Text || kind == ValueKind::TextView) {
        scalar.text = std::string_view(value);
    } else if constexpr (std::is_base_of_v<Reflected, Plain>) {
        scalar.instance = const_cast<std::remove_const_t<Plain>*>(&value);
    } else {
        scalar.instance = kValueType<Plain>.instance.load(&value);
    }
}

template <class Owner, class Callable, class Signature = typename SignatureOf<!std::is_void_v<Owner>, Callable>::Type>
class Function;

template <class Owner, class Callable, class Result, class... Args>
class Function<Owner, Callable, Result(Args...)> final : public Invoker {
public:
    static constexpr const ValueType* kResult = kResultType<Result>;
    static constexpr std::array<Parameter, sizeof...(Args)> kParameters{
        Parameter{nullptr, &kValueType<Carried<Args>>, kIsOut<Args>}...};

    // An out parameter rules out the direct path, because CallDirect has no step that hands
    // changed arguments back. With no parameters the fold leaves just the result, so void() is
    // direct.
    static constexpr bool kIsDirect = ((!kIsOut<Args> && IsScalar<Args>()) && ... && IsScalar<Result>());

    explicit Function(Callable callable) : callable(callable) {}

    // The Carried temporaries live until Run returns, which keeps their addresses valid through
    // Supply, the call and Collect.
    void Invoke(void* owner, Invocation& invocation) const override { Run(owner, invocation, Carried<Args>{}...); }

    // The cast is unchecked, so `invoker` must be of the same Function type that this pointer was
    // taken from, and `arguments` must hold one scalar per parameter. A void function leaves
    // `result` untouched.
    static void CallDirect(const Invoker& invoker, void* owner, const Scalar* arguments, ScalarResult& result) {
        const Callable& callable = static_cast<const Function&>(invoker).callable;
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<Result>)
                CallOn<Owner>(owner, callable, FromScalar<Args>(arguments[I])...);
            else
                ToScalar(CallOn<Owner>(owner, callable, FromScalar<Args>(arguments[I])...), result);
        }
        (std::index_sequence_for<Args...>{});
    }

    // Null when the signature does not fit, which leaves Invoke as the way to call. Only the taken
    // branch names CallDirect, so it is not instantiated for types without a scalar form.
    static constexpr DirectCall kDirect = [] {
        if constexpr (kIsDirect)
            return &CallDirect;
        else
            return DirectCall{};
    }();

private:
    void Run(void* owner, Invocation& invocation, Carried<Args>&&... values) const {
        // The extra null keeps the array from having zero length when there are no parameters.
        void* const addresses[] = {&values..., nullptr};
        invocation.Supply(addresses);
        if constexpr (std::is_void_v<Result>) {
            CallOn<Owner>(owner, callable, Unload<Args>(values)...);
            invocation.Collect(nullptr, addresses);
        } else {
            // The const reference keeps a result that is returned by value alive until Collect is
            // done.
            const auto& result = CallOn<Owner>(owner, callable, Unload<Args>(values)...);
            const auto& carried = Carry(result);
            invocation.Collect(&carried, addresses);
        }
    }

    Callable callable;
};

/// Stands in for the setter of a field: the value is assigned to what the getter gives.
struct InPlace {};

template <class Owner, class Getter, class Setter>
class Property final : public Accessor {
    using Got = decltype(CallOn<Owner>(nullptr, std::declval<Getter>()));

public:
    using Value = Carried<Got>;
    // A plain pointer that a script had set would dangle.
    static constexpr bool kIsAddressable = std::is_same_v<Got, Value&> && !std::is_pointer_v<Value>;
    // With InPlace, a getter that returns by value or by const reference makes the property
    // read-only. A separate setter makes it writable in any case.
    static constexpr bool kIsWritable = !std::is_same_v<Setter, InPlace> || kIsAddressable;

    static constexpr bool kIsDirect = IsScalar<Got>();

    Property(Getter getter, Setter setter) : getter(getter), setter(setter) {}

    static void ReadDirect(const Accessor& accessor, void* owner, ScalarResult& value) {
        ToScalar(CallOn<Owner>(owner, static_cast<const Property&>(accessor).getter), value);
    }

    static void WriteDirect(const Accessor& accessor, void* owner, const Scalar& value) {
        const auto& self = static_cast<const Property&>(accessor);
        if constexpr (std::is_same_v<Setter, InPlace>)
            CallOn<Owner>(owner, self.getter) = FromScalar<Value>(value);
        else
            CallOn<Owner>(owner, self.setter, FromScalar<std::conditional_t<kIsInstance, Got, Value>>(value));
    }

    static constexpr DirectRead kReadDirect = [] {
        if constexpr (kIsDirect)
            return &ReadDirect;
        else
            return DirectRead{};
    }();
    // Can be null while kReadDirect is set, as for a read-only number.
    static constexpr DirectWrite kWriteDirect = [] {
        if constexpr (kIsDirect && kIsWritable)
            return &WriteDirect;
        else
            return DirectWrite{};
    }();

    // The value is lent to a callback because the getter may return a temporary, which ends with
    // this call. `use` must not keep the pointer.
    void Read(void* owner, FunctionRef<void(const void*)> use) const override {
        const auto& value = CallOn<Owner>(owner, getter);
        const auto& carried = Carry(value);
        use(&carried);
    }

    void Write(void* owner, FunctionRef<void(void*)> fill) const override {
        // On a read-only property nothing happens, and `fill` is not called. Otherwise a separate
        // value is filled first, so the property stays as it was if `fill` throws.
        if constexpr (kIsWritable) {
            Value value{};
            fill(&value);
            if constexpr (std::is_same_v<Setter, InPlace>)
                CallOn<Owner>(owner, getter) = std::move(value);
            else
                CallOn<Owner>(owner, setter, Unload<std::conditional_t<kIsInstance, Got, Value>>(value));
        }
    }

    void* Address(void* owner) const override {
        if constexpr (kIsAddressable) return &CallOn<Owner>(owner, getter);
        return nullptr;
    }

private:
    // True when the getter gives the instance itself. The setter then receives it the way the
    // getter gives it, because `Value` is only the carrier that points to it.
    static constexpr bool kIsInstance = std::is_base_of_v<Reflected, std::remove_cvref_t<Got>>;

    Getter getter;
    Setter setter;
};

}  // namespace tamrel::adapters

#pragma once

#include <memory>

namespace tamrel {

struct TypeInfo;

/// The root of every class whose instances scripts can hold. There are two families: an `Object` lives until it is
/// destroyed, a `Shared` for as long as anyone holds it.
class Reflected {
public:
    virtual ~Reflected() = default;

    /// The most derived registered class of this instance; null when it has none.
    const TypeInfo* Type() const { return type ? type : type = FindType(); }

private:
    const TypeInfo* FindType() const;

    mutable const TypeInfo* type = nullptr;
};

/// A plain object that C++ and scripts own together. Always made with `std::make_shared`.
class Shared : public Reflected, public std::enable_shared_from_this<Shared> {};

template <class T>
std::shared_ptr<T> Share(T& instance) {
    return std::static_pointer_cast<T>(instance.shared_from_this());
}

}  // namespace tamrel

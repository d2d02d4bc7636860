#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/object/object_table.h"
#include "engine/object/reflected.h"

namespace tamrel {

/// A scene object, a component or an asset: made by `Create`, ended by `Destroy`, and remembered through a `Ref`.
/// Its memory stays until the end of the frame in which it is destroyed, so a plain pointer or reference is safe for
/// the length of any call, whatever that call sets off. Objects belong to the main thread.
class Object : public Reflected {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    bool Alive() const { return ObjectTable::Find(handle) == this; }
    Handle GetHandle() const { return handle; }

    /// A number that no other object of this run has.
    int Id() const { return id; }

    /// How messages and scripts call this object.
    virtual std::string Label() const { return {}; }

protected:
    Object();

    /// What `Destroy` does to this object. An override ends by calling `Retire`.
    virtual void Dispose() { Retire(); }

    /// From here on every handle to this object is absent.
    void Retire();

    /// Takes over the handles of `other`, which is retired.
    void Succeed(Object& other);

private:
    friend void Destroy(Object* object);
    friend class ObjectTable;

    Handle handle;
    int id;
};

/// An object that is not part of a scene: a texture, a material, a clip.
class Asset : public Object {
public:
    std::string name;

    std::string Label() const override { return name; }
};

template <class T, class... Args>
T& Create(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

/// Destroys at once. Nothing happens to an object that is absent or destroyed already.
void Destroy(Object* object);

[[noreturn]] void FailOnAbsentObject();

/// Refers to an object without keeping it. It is absent once the object is destroyed, and using it then is an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : handle(object ? object->GetHandle() : Handle()) {}
    Ref(T& object) : Ref(&object) {}
    Ref(std::nullptr_t) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : handle(other.GetHandle()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Find(handle)); }
    Handle GetHandle() const { return handle; }

    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object) FailOnAbsentObject();
        return *object;
    }

private:
    Handle handle;
};

/// Destroys its object when it goes itself, unless something else did so first.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    Owned(T& object) : Ref<T>(object) {}
    Owned(Owned&& other) noexcept : Ref<T>(other.Release()) {}
    ~Owned() { Destroy(ObjectTable::Find(this->GetHandle())); }

    Owned& operator=(Owned other) noexcept {
        std::swap<Ref<T>>(*this, other);
        return *this;
    }

    Ref<T> Release() { return std::exchange<Ref<T>>(*this, nullptr); }
};

}  // namespace tamrel

#pragma once
// Base of everything the engine hands out by name: scene objects, components and assets.
// Objects are owned through shared_ptr; every other holder keeps a Handle, which reads as none once
// the object is destroyed (even before its memory goes at the end of the frame).
//
// Every object carries a generation, and a handle remembers the generation it was made for. A pool
// that hands an object out again calls Reissue: the object becomes a new one to every old handle,
// as Box2D's ids do when a slot is reused.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Assert.h"
#include "platform/TreeRevision.h"

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        TreeRevision::Advance();
    }

    // False from the moment Destroy is requested.
    bool IsAlive() const { return !destroyed_; }
    void MarkDestroyed() {
        destroyed_ = true;
        TreeRevision::Advance();
    }

    std::uint32_t Generation() const { return generation_; }
    // Handles made before this call read none from now on.
    void Reissue() { ++generation_; }

private:
    std::string name_;
    bool destroyed_ = false;
    std::uint32_t generation_ = 0;
};

// Weak reference that reads as none once the object is destroyed or reissued.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& object)
        : object_(object), raw_(object.get()), generation_(object ? object->Generation() : 0) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(std::shared_ptr<T>(other.Lock())) {}
    // From a raw pointer to an object that is already owned by a shared_ptr.
    explicit Handle(T* object) {
        if (!object)
            return;
        object_ = std::static_pointer_cast<T>(object->shared_from_this());
        raw_ = object;
        generation_ = object->Generation();
    }

    // Reads the object without taking a reference: the main thread is the only one that frees.
    T* Get() const {
        if (object_.expired())
            return nullptr;
        return raw_->IsAlive() && raw_->Generation() == generation_ ? raw_ : nullptr;
    }
    std::shared_ptr<T> Lock() const {
        auto locked = object_.lock();
        return locked && locked->IsAlive() && locked->Generation() == generation_ ? locked : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Reaching through a handle that reads none is a programming error.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        object_.reset();
        raw_ = nullptr;
        generation_ = 0;
    }

    // The same object of the same generation; handles to freed objects are all equal.
    friend bool operator==(const Handle& a, const Handle& b) {
        auto objectA = a.object_.lock();
        return objectA == b.object_.lock() && (!objectA || a.generation_ == b.generation_);
    }

private:
    T* Checked() const {
        T* object = Get();
        TQV_ASSERT(object != nullptr);
        return object;
    }

    std::weak_ptr<T> object_;
    T* raw_ = nullptr;  // the object object_ points at, read while it is not expired
    std::uint32_t generation_ = 0;
};

template <typename T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

}  // namespace platform

#pragma once
// Base of everything the engine hands out by name: scene objects, components and assets.
// Objects are owned through shared_ptr; every other holder keeps a Handle, which reads as none once
// the object is destroyed (even before its memory goes at the end of the frame).
#include <memory>
#include <string>

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False from the moment Destroy is requested.
    bool IsAlive() const { return !destroyed_; }
    void MarkDestroyed() { destroyed_ = true; }

private:
    std::string name_;
    bool destroyed_ = false;
};

// Weak reference that reads as none once the object is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& object) : object_(object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : object_(other.Lock()) {}
    // From a raw pointer to an object that is already owned by a shared_ptr.
    explicit Handle(T* object) {
        if (object) object_ = std::static_pointer_cast<T>(object->shared_from_this());
    }

    T* Get() const {
        auto locked = object_.lock();
        return locked && locked->IsAlive() ? locked.get() : nullptr;
    }
    std::shared_ptr<T> Lock() const {
        auto locked = object_.lock();
        return locked && locked->IsAlive() ? locked : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { object_.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.object_.lock() == b.object_.lock(); }

private:
    std::weak_ptr<T> object_;
};

template <typename T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

}  // namespace platform

#pragma once

#include <memory>
#include <type_traits>

namespace Engine::Scene {

// Base of scene objects and components: the destroyed flag. Destroying keeps the memory
// (holders own it through shared_ptr) but the object then reads as gone, see IsAlive.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return _destroyed; }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    friend class GameObject;
    bool _destroyed = false;
};

// False for null and for destroyed objects: the engine's "a destroyed object reads as null".
inline bool IsAlive(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

// Also takes pointers to interfaces that a component implements; anything that is not a
// scene object or component is alive while it is not null.
template <class T>
bool IsAlive(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return IsAlive(static_cast<const Object*>(pointer));
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (pointer == nullptr) return false;
        auto* object = dynamic_cast<const Object*>(pointer);
        return object == nullptr || !object->IsDestroyed();
    } else {
        return pointer != nullptr;
    }
}

template <class T>
bool IsAlive(const std::shared_ptr<T>& pointer) {
    return IsAlive(pointer.get());
}

template <class T>
bool IsAlive(const std::weak_ptr<T>& pointer) {
    return IsAlive(pointer.lock().get());
}

}  // namespace Engine::Scene

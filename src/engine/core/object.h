#pragma once

#include <memory>

#include "engine/core/core.h"

namespace brim::engine {

class Object;

// Watches an object without owning it. Unlike a weak_ptr it can be taken inside a constructor,
// and from an object that lives on the stack.
class ObjectWatch {
public:
    ObjectWatch() = default;
    explicit ObjectWatch(const Object& object);

    // Null once the object is gone or going. While the result is held, a shared object stays alive.
    std::shared_ptr<const Object> Lock() const;
    bool Watches(const Object* object) const { return _anchor && *_anchor == object; }

private:
    std::shared_ptr<const Object*> _anchor;
};

// Base of whatever subscribes to events or runs member coroutines: controllers, services, models, components.
// Interfaces do not derive from it; the class that implements them does.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    friend class ObjectWatch;
    mutable std::shared_ptr<const Object*> _anchor;
};

// The owning pointer of an object, with the object's own type: Shared(this).
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

template <class T>
std::weak_ptr<T> Weak(T* object) {
    return Shared(object);
}

}  // namespace brim::engine

/*
 * Lets watchers learn of an object's death through a small shared cell, made at the first watch,
 * that holds its address until the destructor clears it.
 */
#include "engine/core/object.h"

namespace brim::engine {

ObjectWatch::ObjectWatch(const Object& object) {
    if (!object._anchor) {
        object._anchor = std::make_shared<const Object*>(&object);
    }
    _anchor = object._anchor;
}

std::shared_ptr<const Object> ObjectWatch::Lock() const {
    if (!_anchor || !*_anchor) {
        return nullptr;
    }
    const auto owner = (*_anchor)->weak_from_this();
    // Tells an object that was never shared from one whose last owner is gone. The first yields a
    // pointer that owns nothing, the second null.
    const bool isShared = std::weak_ptr<const Object>().owner_before(owner);
    return isShared ? owner.lock() : std::shared_ptr<const Object>(std::shared_ptr<void>(), *_anchor);
}

Object::~Object() {
    if (_anchor) {
        *_anchor = nullptr;
    }
}

}  // namespace brim::engine

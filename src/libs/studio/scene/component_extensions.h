/*
 * Offers shorthand for common scene work as function templates, plus a base component with some of
 * it as members. Delayed calls go to DelayedCalls under a component and a method, and the same
 * pair cancels them. The position setters read the whole position and write it back with one axis
 * replaced. Nothing here keeps state of its own.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/object_traits.h"
#include "frame/tools/murra_log.h"

namespace brim::libs {
namespace SceneComponentExtentions {

// Warns when there is none.
template <class T>
std::shared_ptr<T> GetSafeComponent(const SceneObject& object) {
    const auto found = object.Get<T>();
    if (!found) {
        frame::MurraLog::Log(
            fmt::format("Expected to find component of type {0} but found none", TypeId::Of<T>().Name()),
            frame::LogLevelType::Warn);
    }
    // The warning does not end the call: null still comes back, so callers must test the result.
    return found;
}

template <class T, class TMethod>
void Invoke(T& component, TMethod method, float delay) {
    DelayedCalls::Start(component, method, delay);
}

template <class T, class TMethod>
void InvokeMethodRepeating(T& component, TMethod method, float delay, float repeatInterval) {
    DelayedCalls::Start(component, method, delay, repeatInterval);
}

template <class TMethod>
void CancelMethodRepeating(const Component& component, TMethod method) {
    DelayedCalls::Cancel(component, method);
}

inline void SetPositionX(SceneObject& object, float x) {
    object.SetPosition({x, object.Position().y, object.Position().z});
}

inline void SetPositionY(SceneObject& object, float y) {
    object.SetPosition({object.Position().x, y, object.Position().z});
}

inline void SetPositionZ(SceneObject& object, float z) {
    object.SetPosition({Vec2(object.Position()), z});
}

// Works on its own copy, so a caller that passes its vector without moving it keeps the element
// there.
template <class T>
std::vector<T> RemoveObjectAtIndex(std::vector<T> array, int index) {
    // The erase below does no range check. With three elements, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || index >= std::ssize(array)) {
        throw ArgumentOutOfRangeException("index");
    }
    array.erase(array.begin() + index);
    return array;
}

}  // namespace SceneComponentExtentions

namespace ComponentExtensions {

// The component's own object counts.
template <class T>
std::shared_ptr<T> GetComponentInParents(const Component& component) {
    return component.Owner().GetInParent<T>();
}

}  // namespace ComponentExtensions

namespace Misc {

// A base component with delayed calls and look-ups by interface.
class MurraBehavior : public Component {
public:
    // The cast down to T is unchecked, so the object must really be a T, not just another
    // MurraBehavior.
    template <std::derived_from<MurraBehavior> T>
    void Invoke(void (T::*method)(), float time) {
        DelayedCalls::Start(static_cast<T&>(*this), method, time);
    }

    template <class TInterface>
    std::shared_ptr<TInterface> GetInterfaceComponent() const {
        return Owner().Get<TInterface>();
    }

    // The first of each active object that has one.
    template <class TInterface>
    static std::vector<std::shared_ptr<TInterface>> FindObjectsOfInterface() {
        std::vector<std::shared_ptr<TInterface>> found;
        for (const auto& component : FindActive<Component>()) {
            const auto first = component->Owner().Get<TInterface>();
            // An object comes up once for each of its active components, and only its first match
            // is kept. With matches A and B on one object, A is added, but at B the look-up gives
            // A again, so B is skipped.
            if (first && first.get() == dynamic_cast<TInterface*>(component.get())) {
                found.push_back(first);
            }
        }
        return found;
    }
};

}  // namespace Misc
}  // namespace brim::libs

#pragma once

#include "engine/scene/scenes.h"

namespace brim::engine {

// Bits that tell an inspecting tool what to leave alone.
enum class HideFlags { None = 0, HideInTree = 1, HideDetails = 2, NotEditable = 4, NotSaved = 8 };

// What too few objects need for every object to carry it. An object without this component has the defaults.
struct ObjectTraits : Component {
    int Layer = 0;  // 0 to 31.
    HideFlags Hide = HideFlags::None;
};

inline int LayerOf(const SceneObject& object) {
    const auto traits = object.Get<ObjectTraits>();
    return traits ? traits->Layer : 0;
}

// The components of that class on the active objects of every scene, in the order of the tree.
template <class T>
std::vector<std::shared_ptr<T>> FindActive() {
    auto found = Scenes::World().GetAllInChildren<T>();
    std::erase_if(found, [](const auto& each) { return each->IsDestroyed() || !each->Owner().ActiveInHierarchy(); });
    return found;
}

}  // namespace brim::engine

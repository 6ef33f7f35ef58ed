#pragma once

#include "engine/scene/scenes.h"

namespace brim::engine {

// The recipe for an object with a T on it, of which any number of copies can be made.
template <class T>
struct ComponentTemplate {
    std::shared_ptr<T> Instantiate(SceneObject& parent = Scenes::ActiveRoot()) const {
        return Build(parent.AddChild(Name));
    }

    std::string Name;
    std::function<std::shared_ptr<T>(SceneObject& object)> Build;
};

}  // namespace brim::engine

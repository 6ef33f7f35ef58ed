#include "frame/scene/context_scene_object_provider.h"

#include "engine/async/routine.h"
#include "engine/scene/scenes.h"

namespace brim::frame {

std::shared_ptr<ContextBehavior> ContextSceneObjectProvider::GetContext(const std::string& parentName) {
    auto& context = _list[parentName];
    if (!context || context->IsDestroyed()) {
        context = Scenes::ActiveRoot().AddChild(parentName + "Context").Add<ContextBehavior>();
    }
    return context;
}

bool ContextSceneObjectProvider::RemoveContext(const std::string& parentName) {
    const auto entry = _list.extract(parentName);
    if (!entry || entry.mapped()->IsDestroyed()) {
        return false;
    }
    StopAllRoutines(*entry.mapped());
    entry.mapped()->Owner().Destroy();
    return true;
}

}  // namespace brim::frame

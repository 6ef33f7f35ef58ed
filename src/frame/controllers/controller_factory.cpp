/*
 * Resolves a controller by its run-time type from the published scene container, then delivers its
 * argument and initializes it inside one try block. A throw from any of these steps is logged and
 * becomes a null pointer, so callers must check for null.
 */
#include "frame/controllers/controller_factory.h"

#include "frame/controllers/controller.h"
#include "frame/controllers/scene_context.h"
#include "frame/logging/log_groups.h"

namespace brim::frame {
namespace {

const auto Log = LogManager::GetLogger("ControllerFactory");

}  // namespace

std::shared_ptr<void> ControllerFactory::Create(TypeId type,
                                                const std::function<ControllerBase&(void*)>& deliverArgument) {
    Log.Info(LogGroups::Controllers, "Create " + type.Name());
    try {
        auto* container = SceneContextProvider::Container();
        if (!container) {
            throw NullReferenceException("No scene has published a container");
        }
        auto controller = container->Resolve(type, {}, true);
        // The callback sets any argument before it returns the controller, so Initialize can
        // already read it.
        deliverArgument(controller.get()).Initialize();
        return controller;
    } catch (...) {
        Log.Error("Cant create " + type.Name(), std::current_exception());
        return nullptr;
    }
}

}  // namespace brim::frame

/*
 * Registers the frame's services in two steps: the log settings and shared services go into the
 * application's container, the app observer into a scene's own.
 */
#include "frame/frame_installer.h"

#include "engine/resources/resources.h"
#include "frame/app/app_observer_controller.h"
#include "frame/app/application_events.h"
#include "frame/controllers/scene_context.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/trace_hall_target.h"
#include "frame/scene/context_scene_object_provider.h"
#include "platform/crash_reporter.h"

namespace brim::frame {

void InstallFrame(Container& application) {
    application.BindInstance(resources::LoadSettings<LoggerConfiguration>("logger_configuration"));
    application.BindInstance(resources::LoadSettings<TraceHallTarget::Settings>("log_collector"));
    application.BindSelf<LogGroups>();
    application.BindSelf<platform::CrashReporter>();
    application.BindSelf<ApplicationEvents>();
    application.Bind<IContextSceneObjectProvider>().To<ContextSceneObjectProvider>();
}

void InstallAppObserver(SceneContext& scene) {
    // It goes into the scene's container because ControllerFactory resolves controllers from the
    // container that a scene publishes, and not from the application's directly.
    scene.Container().BindPerRequest<AppObserverController>();
}

}  // namespace brim::frame

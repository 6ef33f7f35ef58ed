#include "frame/controllers/scene_context.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "frame/logging/logger.h"

namespace brim::frame {
namespace {

const auto Log = LogManager::GetLogger("SceneContextProvider");

struct Publication {
    Container* Published = nullptr;
    const SceneContextProvider* Id = nullptr;
};

}  // namespace

SceneContext& SceneContext::AddTo(SceneObject& root, engine::Container& application) {
    const auto context = root.Add<SceneContext>(application);
    root.Add<SceneContextProvider>();
    return *context;
}

void SceneContext::OnDestroy() {
    // After the scene's views have had their own OnDestroy.
    Scenes::AtEndOfFrame([self = Shared(this)] { self->_container.reset(); });
}

ui::Node& SceneContext::NewCanvas(TypeId view, kit::Layer layer) {
    // The view gets a child of the canvas, which it may move and scale as it likes.
    return ui::AddCanvas(Owner(), "Canvas", kit::Order(layer)).AddChild(view.Name()).Stretch();
}

Container* SceneContextProvider::Container() {
    return PerRun<Publication>().Published;
}

void SceneContextProvider::Awake() {
    Log.Info("Register SceneContextProvider from scene " + Scenes::RootOf(Owner()).Name());
    PerRun<Publication>() = {&Owner().Get<SceneContext>()->Container(), this};
}

void SceneContextProvider::OnDestroy() {
    if (PerRun<Publication>().Id == this) {
        Log.Info("Unregister SceneContextProvider from scene " + Scenes::RootOf(Owner()).Name());
        PerRun<Publication>() = {};
    }
}

}  // namespace brim::frame

#include "frame/scene/mu_scene_helper.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/scenes.h"
#include "frame/tools/action_extensions.h"

namespace brim::frame {
namespace {

struct CurrentHelper : std::shared_ptr<MuSceneHelperConcrete> {};

std::shared_ptr<MuSceneHelperConcrete>& Helper() {
    return PerRun<CurrentHelper>();
}

}  // namespace

void MuSceneHelperConcrete::CleanUp() {
    LevelWasLoaded.Clear();
    ApplicationPause.Clear();
    ApplicationQuit.Clear();
    OnUpdateFrame.Clear();
    Destroyed.Clear();
    StopAllRoutines(*this);
}

void MuSceneHelperConcrete::Awake() {
    scene_list::ActiveSceneChanged().Add(this, [this] { SafeInvoke(LevelWasLoaded); });
}

void MuSceneHelperConcrete::MurraUpdate() {
    SafeInvoke(OnUpdateFrame);
}

void MuSceneHelperConcrete::MurraDestroy() {
    scene_list::ActiveSceneChanged().RemoveAll(this);
    SafeInvoke(Destroyed);
}

void MuSceneHelperConcrete::OnApplicationPause(bool paused) {
    SafeInvoke(ApplicationPause, paused);
}

void MuSceneHelperConcrete::OnApplicationQuit() {
    SafeInvoke(ApplicationQuit);
}

std::shared_ptr<MuSceneHelperConcrete> MuSceneHelper::HelperSceneObject() {
    if (!Helper() || Helper()->Owner().IsDestroyed()) {
        Setup(nullptr);
    }
    return Helper();
}

void MuSceneHelper::Setup(SceneObject* object) {
    Helper() = (object ? *object : Scenes::Persistent().AddChild("MuSceneHelper")).GetOrAdd<MuSceneHelperConcrete>();
}

}  // namespace brim::frame

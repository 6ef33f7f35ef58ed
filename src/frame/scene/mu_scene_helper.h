#pragma once

#include "frame/scene/murra_behaviour.h"

namespace brim::frame {

// Hosts routines, and raises the engine's callbacks as events, for code that has no component of its own.
class MuSceneHelperConcrete : public MurraBehaviour {
public:
    // Drops all subscribers and stops the routines that were started on it with StartRoutine.
    void CleanUp();

    Event<> LevelWasLoaded;  // At every change of the active scene.
    Event<bool> ApplicationPause;
    Event<> ApplicationQuit;
    Event<> OnUpdateFrame;
    Event<> Destroyed;

protected:
    void Awake() override;
    void MurraUpdate() override;
    void MurraDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

namespace MuSceneHelper {

// Made on first use, and again when its object was destroyed. It outlives the scenes.
std::shared_ptr<MuSceneHelperConcrete> HelperSceneObject();

// Makes that object the helper, or a new one for null.
void Setup(SceneObject* object);

}  // namespace MuSceneHelper
}  // namespace brim::frame

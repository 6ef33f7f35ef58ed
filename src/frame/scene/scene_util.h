#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"

namespace brim::frame {

struct SceneReference {
    bool IsInBuild() const { return BuildIndex >= 0; }

    std::string Name;
    std::string Path;
    int BuildIndex = 0;
};

// Loading, waiting for and unloading scenes from outside a scene controller. Time-outs are real seconds.
namespace SceneUtil {

bool IsPlaying();
void SetIsPlaying(bool isPlaying);

bool IsSceneLoaded(int buildIndex);
bool IsSceneLoading(int buildIndex);
std::vector<int> GetActiveScenesInHierarchy();

// True when a load is under way, false when the scene is there already.
// Every scene is built in one go as the next frame begins, so there is no asynchronous kind to choose.
bool TryLoadSceneSingle(int buildIndex);
bool TryLoadSceneAdditive(int buildIndex);

Promise<> WaitForScene(int buildIndex, float timeout);
Promise<> WaitForActiveScene(int buildIndex, float timeout);
Promise<> WaitForActiveScene(std::vector<int> buildIndexes, float timeout);

Routine UnloadAllScenes(std::vector<int> buildIndexesToKeep);
Routine UnloadScenes(std::vector<int> buildIndexes);

// At once when all are loaded, else in the next frame.
Promise<> EnsureScenesLoadAdditive(const std::vector<int>& buildIndexes);
void EnsureScenesLoadAdditiveBeforeAction(std::function<void()> action, const std::vector<int>& buildIndexes);

}  // namespace SceneUtil

// The numbered layer of an object, for queries that go by a layer mask. An object without one is on layer 0.
struct ObjectLayer : Component {
    int Index = 0;
};

namespace SceneObjectExtensions {

void SetLayerRecursively(SceneObject* object, int layer);
Promise<> WaitForSceneObjectActive(SceneObject* object, float timeout, bool rejectOnTimeout);

inline bool IsNullOrDestroyed(const SceneObject* object) {
    return !object || object->IsDestroyed();
}

}  // namespace SceneObjectExtensions
}  // namespace brim::frame

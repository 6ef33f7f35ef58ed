/*
 * Loads, awaits and unloads scenes by their build index, and has a few helpers for scene objects.
 * Both kinds of load go through TryLoadScene, which notes the indexes under way so that a repeated
 * request does not load the scene twice. The waits poll a condition through PromiseUtils, while
 * unloading is written as routines that yield each unload to their host.
 */
#include "frame/scene/scene_util.h"

#include <set>

#include "engine/core/per_run.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/scenes.h"
#include "frame/tools/action_extensions.h"
#include "frame/tools/collection_extensions.h"
#include "frame/tools/promise_utils.h"

namespace brim::frame {
namespace SceneUtil {
namespace {

using CollectionExtensions::Contains;

constexpr float kLoadTimeout = 5;

struct State {
    // An index stays here from its request until the wait for it ends, by success or by time-out.
    std::set<int> SceneLoading;
    bool IsPlaying = true;
};

bool TryLoadScene(int buildIndex, LoadSceneMode mode) {
    if (IsSceneLoaded(buildIndex)) {
        return false;
    }
    // A request for a scene under way starts nothing but still returns true. Its mode then has no
    // effect, as the first request's mode holds.
    if (!IsSceneLoading(buildIndex)) {
        Scenes::LoadAsync(buildIndex, mode);
        PerRun<State>().SceneLoading.insert(buildIndex);
        // Also after a time-out, so that the next attempt loads again.
        const auto finish = [buildIndex] { PerRun<State>().SceneLoading.erase(buildIndex); };
        WaitForScene(buildIndex, kLoadTimeout).Then(finish).Catch([finish](const std::exception_ptr& error) {
            finish();
            // Thrown on, so that clearing the index does not pass for handling the error.
            std::rethrow_exception(error);
        });
    }
    return true;
}

}  // namespace

bool IsPlaying() {
    return PerRun<State>().IsPlaying;
}

void SetIsPlaying(bool isPlaying) {
    PerRun<State>().IsPlaying = isPlaying;
}

bool IsSceneLoaded(int buildIndex) {
    return Scenes::IsLoaded(buildIndex);
}

bool IsSceneLoading(int buildIndex) {
    // With three scenes in the list, 0 to 2 are valid and 3 throws.
    if (buildIndex < 0 || buildIndex >= scene_list::Count()) {
        throw ArgumentOutOfRangeException("buildIndex");
    }
    return PerRun<State>().SceneLoading.contains(buildIndex);
}

std::vector<int> GetActiveScenesInHierarchy() {
    return scene_list::Loaded();
}

bool TryLoadSceneSingle(int buildIndex) {
    return TryLoadScene(buildIndex, LoadSceneMode::Single);
}

bool TryLoadSceneAdditive(int buildIndex) {
    return TryLoadScene(buildIndex, LoadSceneMode::Additive);
}

Promise<> WaitForScene(int buildIndex, float timeout) {
    return PromiseUtils::WaitForCondition([buildIndex] { return IsSceneLoaded(buildIndex); }, timeout, true);
}

Promise<> WaitForActiveScene(int buildIndex, float timeout) {
    return WaitForActiveScene(std::vector{buildIndex}, timeout);
}

Promise<> WaitForActiveScene(std::vector<int> buildIndexes, float timeout) {
    // The indexes are copied because the condition outlives this call. It is met as soon as any
    // one of them is the active scene.
    return PromiseUtils::WaitForCondition([=] { return Contains(buildIndexes, Scenes::ActiveIndex()); }, timeout, true);
}

Routine UnloadAllScenes(std::vector<int> buildIndexesToKeep) {
    auto others = GetActiveScenesInHierarchy();
    std::erase_if(others, [&](int index) { return Contains(buildIndexesToKeep, index); });
    co_yield UnloadScenes(others);
}

// Taken by value: a coroutine would keep only a reference to the caller's list, which may be gone
// by a later step.
Routine UnloadScenes(std::vector<int> buildIndexes) {
    for (const int index : buildIndexes) {
        // Asked at each turn, since a scene may have gone while an earlier unload was awaited.
        if (IsSceneLoaded(index)) {
            co_yield Scenes::UnloadAsync(index);
        }
    }
}

Promise<> EnsureScenesLoadAdditive(const std::vector<int>& buildIndexes) {
    const Promise<> loaded;
    EnsureScenesLoadAdditiveBeforeAction([loaded] { loaded.Resolve(); }, buildIndexes);
    return loaded;
}

void EnsureScenesLoadAdditiveBeforeAction(std::function<void()> action, const std::vector<int>& buildIndexes) {
    // Counting calls TryLoadSceneAdditive for every index, where a search would stop at the first
    // that needs loading. For {2, 5, 7} with only 5 loaded the count is 2, and the action waits a
    // frame. An empty list runs it at once.
    if (std::ranges::count_if(buildIndexes, TryLoadSceneAdditive) > 0) {
        PromiseUtils::WaitForEndOfFrame(1).Then([action] { SafeInvoke(action); });
    } else {
        SafeInvoke(action);
    }
}

}  // namespace SceneUtil

void SceneObjectExtensions::SetLayerRecursively(SceneObject* object, int layer) {
    if (!object) {
        return;
    }
    object->GetOrAdd<ObjectLayer>()->Index = layer;
    for (const auto& child : object->Children()) {
        SetLayerRecursively(child.get(), layer);
    }
}

Promise<> SceneObjectExtensions::WaitForSceneObjectActive(SceneObject* object, float timeout, bool rejectOnTimeout) {
    // The condition shares ownership of the object for as long as it is polled. For a null object
    // it is never met, so the wait can only end by its time-out.
    const auto isActive = [held = object ? Shared(object) : nullptr] { return held && held->ActiveInHierarchy(); };
    return PromiseUtils::WaitForCondition(isActive, timeout, rejectOnTimeout);
}

}  // namespace brim::frame

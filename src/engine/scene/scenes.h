#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

enum class LoadSceneMode { Single, Additive };

// A scene on its way in. From the frame after it was asked for it stands at exactly 0.9, until it may activate.
struct SceneLoad {
    static constexpr float kReadyToActivate = 0.9f;

    float Progress = 0;
    bool AllowSceneActivation = true;
    bool IsDone = false;
    TaskCompletionSource<> Completion;  // Fails with the builder's error; cancelled by an unload.
};

// The scenes of the game, by index. A scene is a root object, named after it, and the function that fills it.
// All loaded scenes share one world.
class Scenes {
public:
    using Builder = std::function<void(SceneObject& root)>;
    static constexpr int kNone = -1;

    static void Register(int index, std::string name, Builder build);
    static int IndexOf(std::string_view name);

    static std::shared_ptr<SceneLoad> LoadAsync(int index, LoadSceneMode mode);

    // The scene goes at the end of the frame; a load that is under way is dropped.
    static Task<> UnloadAsync(int index);

    // Ends once every load under way now has ended, whether it came, failed or was dropped.
    static Task<> LoadsUnderWayEnded();

    static bool IsLoaded(int index);
    static int ActiveIndex();
    static bool SetActive(int index);  // Fails for a scene that is not loaded.

    // Where new free-standing objects go: the active scene's root; and the root that survives every scene.
    static SceneObject& ActiveRoot();
    static SceneObject& Persistent();

    // The parent of all roots: search it to find an object or a component in any scene.
    static SceneObject& World();
    static const SceneObject& RootOf(const SceneObject& object);

    static void AtEndOfFrame(std::function<void()> action);

    // For the runtime.
    static void AdvanceLoads();
    static void Update();
    static void LateUpdate();
    static bool FinishFrame();
    static bool AnyPending();  // A load under way and not held back, or work for the end of the frame.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static bool DestroyAll();
    // Components that are taken off a destroyed object. A pass over the live components holds them to its end, as it
    // visits them without holding each.
    static void Release(std::vector<std::shared_ptr<Component>> components);

private:
    static void Activate(int index, LoadSceneMode mode, SceneLoad& load);
    static void UnloadNow(int index);
    static void CollectLive(const SceneObject& object, std::vector<Component*>& live);
    template <class Hook>
    static void ForEachLive(const Hook& hook);
};

}  // namespace brim::engine

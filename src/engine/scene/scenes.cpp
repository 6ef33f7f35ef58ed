/*
 * Holds the scenes of a run in one Stage and drives them through each frame. LoadAsync only
 * queues; AdvanceLoads later activates a load and builds its tree under World. Update, LateUpdate
 * and the Notify calls go through ForEachLive, which visits bare pointers while Release keeps the
 * components of destroyed objects alive. Removal is put off with AtEndOfFrame and carried out by
 * FinishFrame, which therefore runs after the update passes.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/core/scope_guard.h"
#include "engine/scene/scene_list.h"

namespace brim::engine {
namespace {

struct Scene {
    std::string Name;
    Scenes::Builder Build;
    // Null while the scene is not loaded; IsLoaded goes by this.
    std::shared_ptr<SceneObject> Root;
};

struct PendingLoad {
    int Index;
    LoadSceneMode Mode;
    std::shared_ptr<SceneLoad> Load;
};

struct Stage {
    std::shared_ptr<SceneObject> World = std::make_shared<SceneObject>("World");
    std::shared_ptr<SceneObject> Persistent;
    std::map<int, Scene> Known;
    std::vector<PendingLoad> Loads;
    std::vector<std::function<void()>> EndOfFrame;
    int Active = Scenes::kNone;
    Event<> ActiveChanged;
    int Passes = 0;  // Passes over the live components under way.
    // Components of objects destroyed during a pass, kept until the outermost pass ends.
    std::vector<std::shared_ptr<Component>> HeldForPass;
};

Stage& TheStage() {
    return PerRun<Stage>();
}

}  // namespace

int scene_list::Count() {
    // The map is sorted by index, so the last key is the highest: 0, 2 and 5 give 6.
    return TheStage().Known.empty() ? 0 : TheStage().Known.rbegin()->first + 1;
}

std::vector<int> scene_list::Loaded() {
    std::vector<int> loaded;
    for (const auto& [index, scene] : TheStage().Known) {
        if (scene.Root) {
            loaded.push_back(index);
        }
    }
    return loaded;
}

Event<>& scene_list::ActiveSceneChanged() {
    return TheStage().ActiveChanged;
}

void Scenes::Register(int index, std::string name, Builder build) {
    TheStage().Known[index] = {std::move(name), std::move(build)};
}

int Scenes::IndexOf(std::string_view name) {
    for (const auto& [index, scene] : TheStage().Known) {
        if (scene.Name == name) {
            return index;
        }
    }
    return kNone;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadSceneMode mode) {
    if (!TheStage().Known.contains(index)) {
        throw ArgumentException(fmt::format("There is no scene {}", index));
    }
    return TheStage().Loads.emplace_back(index, mode, std::make_shared<SceneLoad>()).Load;
}

Task<> Scenes::UnloadAsync(int index) {
    // Over a copy, so that code set off by the cancelling can change the list. AdvanceLoads
    // removes the cancelled loads.
    for (const auto& pending : std::vector(TheStage().Loads)) {
        if (pending.Index == index) {
            pending.Load->Completion.TrySetCanceled();
        }
    }
    const TaskCompletionSource<> unloaded;
    AtEndOfFrame([index, unloaded] {
        UnloadNow(index);
        unloaded.TrySetResult();
    });
    return unloaded.GetTask();
}

Task<> Scenes::LoadsUnderWayEnded() {
    // The tasks are gathered first because Loads can change between the waits; loads queued later
    // are not waited for.
    std::vector<Task<>> loads;
    for (const auto& pending : TheStage().Loads) {
        loads.push_back(pending.Load->Completion.GetTask());
    }
    for (const auto& load : loads) {
        try {
            co_await load;
        } catch (...) {
            // However it ended: the caller waits only for it to be over.
        }
    }
}

bool Scenes::IsLoaded(int index) {
    // Looked up first because operator[] would add an empty scene for an unknown index.
    return TheStage().Known.contains(index) && TheStage().Known[index].Root;
}

int Scenes::ActiveIndex() {
    return TheStage().Active;
}

bool Scenes::SetActive(int index) {
    if (IsLoaded(index) && std::exchange(TheStage().Active, index) != index) {
        TheStage().ActiveChanged.InvokeEach(console::Unhandled);
    }
    return IsLoaded(index);
}

SceneObject& Scenes::ActiveRoot() {
    return IsLoaded(ActiveIndex()) ? *TheStage().Known[ActiveIndex()].Root : Persistent();
}

SceneObject& Scenes::Persistent() {
    auto& root = TheStage().Persistent;
    if (!root || root->IsDestroyed()) {
        root = Shared(&World().AddChild("Persistent"));
    }
    return *root;
}

SceneObject& Scenes::World() {
    return *TheStage().World;
}

const SceneObject& Scenes::RootOf(const SceneObject& object) {
    return object.Parent() && object.Parent() != &World() ? RootOf(*object.Parent()) : object;
}

void Scenes::AtEndOfFrame(std::function<void()> action) {
    TheStage().EndOfFrame.push_back(std::move(action));
}

void Scenes::AdvanceLoads() {
    // Over a copy, since a scene's Build may queue or cancel loads. One cancelled by an earlier
    // activation is no longer pending and is passed over.
    for (const auto& [index, mode, load] : std::vector(TheStage().Loads)) {
        load->Progress = SceneLoad::kReadyToActivate;
        if (load->AllowSceneActivation && load->Completion.GetTask().IsPending()) {
            Activate(index, mode, *load);
        }
    }
    std::erase_if(TheStage().Loads,
                  [](const auto& pending) { return !pending.Load->Completion.GetTask().IsPending(); });
}

void Scenes::Activate(int index, LoadSceneMode mode, SceneLoad& load) {
    for (const auto& [other, scene] : TheStage().Known) {
        // A loaded copy of the same scene goes in either mode. In Single mode with 0 active and 1
        // loaded, unloading 0 makes 1 active for a moment, then unloading 1 leaves none, so the
        // new scene becomes the active one.
        if (other == index || mode == LoadSceneMode::Single) {
            UnloadNow(other);
        }
    }
    auto& scene = TheStage().Known[index];
    // Set before Build, so IsLoaded and, for the active scene, ActiveRoot already see the tree
    // being built.
    scene.Root = Shared(&World().AddChild(scene.Name));
    if (!IsLoaded(ActiveIndex())) {
        SetActive(index);
    }
    std::exception_ptr error;
    try {
        scene.Build(*scene.Root);
        scene.Root->LayOut();
    } catch (...) {
        // A failed build leaves the scene loaded with what it had made; the error goes to whoever
        // awaits the load.
        error = std::current_exception();
    }
    // Set before the completion, so that code it wakes finds the load done.
    load.Progress = 1;
    load.IsDone = true;
    error ? load.Completion.TrySetException(error) : load.Completion.TrySetResult();
}

void Scenes::UnloadNow(int index) {
    if (!IsLoaded(index)) {
        return;
    }
    // Root is cleared before the tree goes, so hooks run by DestroyNow find the scene not loaded.
    std::exchange(TheStage().Known[index].Root, nullptr)->DestroyNow();
    if (ActiveIndex() == index) {
        TheStage().Active = kNone;
        // SetActive returns false for a scene that is not loaded, so the search stops at the
        // lowest loaded index. With none left, Active stays kNone and ActiveChanged is not raised.
        std::ranges::any_of(TheStage().Known, [](const auto& other) { return SetActive(other.first); });
    }
}

void Scenes::CollectLive(const SceneObject& object, std::vector<Component*>& live) {
    for (const auto& component : object._components) {
        live.push_back(component.get());
    }
    for (const auto& child : object._children) {
        if (child->_active) {
            CollectLive(*child, live);
        }
    }
}

// Over the components live as the pass begins. Nothing is let go of while it runs (see Release), so they are visited
// without taking a hold of each, which would cost more than most of their hooks.
template <class Hook>
void Scenes::ForEachLive(const Hook& hook) {
    // The scene changes little from one pass to the next, so each starts with room for as many as the last.
    thread_local std::size_t lastCount = 0;
    std::vector<Component*> live;
    live.reserve(lastCount);
    CollectLive(World(), live);
    lastCount = live.size();
    auto& stage = TheStage();
    ++stage.Passes;
    const ScopeGuard ended([&stage] {
        // Passes nest when a hook starts another, so only the outermost lets the held components
        // go.
        if (--stage.Passes == 0) {
            std::exchange(stage.HeldForPass, {});
        }
    });
    for (auto* component : live) {
        // An earlier hook in this pass may have switched it off or destroyed it.
        if (component->_live) {
            console::Guarded([&] { hook(*component); });
        }
    }
}

void Scenes::Release(std::vector<std::shared_ptr<Component>> components) {
    auto& stage = TheStage();
    if (stage.Passes > 0) {
        stage.HeldForPass.insert(stage.HeldForPass.end(), std::make_move_iterator(components.begin()),
                                 std::make_move_iterator(components.end()));
    }
}

void Scenes::Update() {
    ForEachLive([](Component& component) {
        // Marked before the call, so a Start that throws is not run again.
        if (!std::exchange(component._started, true)) {
            component.Start();
        }
        if (component._live) {
            component.Update();
        }
    });
}

void Scenes::LateUpdate() {
    ForEachLive([](Component& component) {
        // One that became live after this frame's Update pass waits until Start has run.
        if (component._started) {
            component.LateUpdate();
        }
    });
}

bool Scenes::FinishFrame() {
    const bool any = !TheStage().EndOfFrame.empty();
    while (!TheStage().EndOfFrame.empty()) {
        // Each batch is taken out first, so actions can queue more, which run in this same call.
        // An action that always queues itself again would keep the loop going forever.
        for (const auto& action : std::exchange(TheStage().EndOfFrame, {})) {
            console::Guarded(action);
        }
    }
    return any;
}

bool Scenes::AnyPending() {
    // A scene that stands ready while its activation is held back waits for whoever holds it, who wakes the loop when
    // it lets the scene in, as a timer or a reply does: until then there is nothing for the next frame to do.
    return std::ranges::any_of(TheStage().Loads,
                               [](const auto& pending) {
                                   // A load that ended while held back still counts, so that a
                                   // frame comes to remove it.
                                   const auto& load = *pending.Load;
                                   return load.AllowSceneActivation || load.Progress != SceneLoad::kReadyToActivate ||
                                          !load.Completion.GetTask().IsPending();
                               }) ||
           !TheStage().EndOfFrame.empty();
}

void Scenes::NotifyFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scenes::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scenes::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

bool Scenes::DestroyAll() {
    const bool any = !World().Children().empty();
    TheStage().Loads.clear();
    while (!World().Children().empty()) {
        World().Children().back()->DestroyNow();
    }
    // FinishFrame stands first so that it runs even when any is already true.
    return FinishFrame() || any;
}

}  // namespace brim::engine

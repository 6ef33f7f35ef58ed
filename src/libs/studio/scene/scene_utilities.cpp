/*
 * Does the work of three small components that act on their own object or on the loaded scenes.
 * Two of them do it all in Awake.
 */
#include "libs/studio/scene/scene_utilities.h"

#include "engine/core/console.h"
#include "engine/gfx/graphic.h"

namespace brim::libs {
namespace {

// The nearest order set at or above the object wins, or 0 if there is none. Under a parent at 5,
// an object without its own order and with a modifier of 2 ends at 7.
int DrawingOrderOf(const SceneObject* object) {
    return object ? object->SortingOrder().value_or(DrawingOrderOf(object->Parent())) : 0;
}

void FlagDescendants(const SceneObject& object, HideFlags flags) {
    for (const auto& child : object.Children()) {
        // An inactive child is skipped with everything below it.
        if (child->ActiveInHierarchy()) {
            child->GetOrAdd<ObjectTraits>()->Hide = flags;
            FlagDescendants(*child, flags);
        }
    }
}

}  // namespace

void RenderQueueModifier::Awake() {
    if (_modifier != 0 && Owner().Get<Graphic>()) {
        Owner().SetSortingOrder(DrawingOrderOf(&Owner()) + _modifier);
    }
    Destroy();
}

void HideFlagUtil::SetHideFlags(HideFlags hideFlags, bool includeChildren, bool includeParent) {
    // Without children, the object is flagged even when inactive, and includeParent has no effect.
    if (!includeChildren || (includeParent && Owner().ActiveInHierarchy())) {
        Owner().GetOrAdd<ObjectTraits>()->Hide = hideFlags;
    }
    if (includeChildren) {
        FlagDescendants(Owner(), hideFlags);
    }
}

void LoadSceneAdditiveIfNotLoaded::Awake() {
    if (_sceneToLoad == Scenes::kNone) {
        console::Error("No scene selected");
    } else if (!Scenes::IsLoaded(_sceneToLoad)) {
        Scenes::LoadAsync(_sceneToLoad, LoadSceneMode::Additive);
    }
}

}  // namespace brim::libs

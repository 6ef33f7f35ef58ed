#pragma once

#include "engine/scene/object_traits.h"

namespace brim::libs {

// Moves what its object draws forward or back in the drawing order, and removes itself.
class RenderQueueModifier : public Component {
public:
    explicit RenderQueueModifier(int modifier) : _modifier(modifier) {}

protected:
    void Awake() override;

private:
    int _modifier;
};

// Sets the hide flags of its object, or of the active objects at and below it.
class HideFlagUtil : public Component {
public:
    void SetHideFlags(HideFlags hideFlags, bool includeChildren = false, bool includeParent = true);
};

// Has a scene loaded beside the others by the next frame. The active scene stays the active one.
class LoadSceneAdditiveIfNotLoaded : public Component {
public:
    explicit LoadSceneAdditiveIfNotLoaded(int sceneToLoad = Scenes::kNone) : _sceneToLoad(sceneToLoad) {}

protected:
    void Awake() override;

private:
    int _sceneToLoad;
};

}  // namespace brim::libs

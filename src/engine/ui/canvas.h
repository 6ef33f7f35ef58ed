#pragma once

#include "engine/scene/scene_object.h"

namespace brim::engine::ui {

// Makes its object cover the screen, in units of which at least the reference size always fits.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    // Screen pixels, and world units, to one canvas unit.
    static float ScaleFactor();
    static float WorldScale();

protected:
    void Awake() override { BeginLayout(); }
    void BeginLayout() override;
};

// A new canvas under an object that stands at the world's origin, such as a scene's root.
Node& AddCanvas(SceneObject& parent, std::string name, int sortingOrder);

}  // namespace brim::engine::ui

#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace brim::engine::ui {
class ScrollView;
}

namespace brim::frame {

// On an item of a scroll view: switches the item's contents off while it lies wholly outside the viewport,
// so that a long list costs only what shows.
class ScrollRectElementScreenCulling : public Component {
public:
    // The child that holds all that the item draws. The item itself stays active, and so keeps its place in the list.
    // What it draws may reach `overhang` past the item's edges, as a shadow or a tag standing out over its top does;
    // the item is drawn for as long as any of that is inside the viewport.
    explicit ScrollRectElementScreenCulling(SceneObject* subCanvas, Insets overhang = {})
        : _subCanvas(subCanvas ? Shared(subCanvas) : nullptr), _overhang(overhang) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Cull();

    std::shared_ptr<SceneObject> _subCanvas;
    Insets _overhang;
    std::shared_ptr<ui::ScrollView> _scrollRect;
};

}  // namespace brim::frame

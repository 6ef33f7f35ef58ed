#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "frame/view.h"

namespace brim::lobby {

class TilePreview;

// The tiles of the current map as a grid of buttons, those with the most stars first.
class IGalleryView : public virtual frame::IView, public virtual frame::ICloseView {
public:
    virtual int CountOfPreviews() const = 0;

    // Throws std::out_of_range.
    virtual std::shared_ptr<TilePreview> GetPreviewAt(int index) const = 0;

    virtual void UpdateGallery() = 0;

    // The dimming behind the panel.
    virtual void SetActiveFade(bool isActive) = 0;

    Event<Vec2i> TileClicked;
};

class IGalleryButton : public virtual frame::IView {
public:
    virtual ui::Node& RectTransform() const = 0;
    virtual void SimulateClick() = 0;

    Event<> Clicked;
};

}  // namespace brim::lobby

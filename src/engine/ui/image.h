#pragma once

#include "engine/gfx/graphic.h"

namespace brim::engine::ui {

// Shows a picture, or nothing while it has none. For geometry of your own, override Draw.
class Image : public Graphic {
public:
    // Contain shows all of the picture in its own proportions; Cover fills the rectangle and crops.
    enum class Fit { Contain, Cover, Stretch };
    enum class FillFrom { Left, Right, Bottom, Top };

    explicit Image(Sprite picture = nullptr) : Picture(std::move(picture)) {}

    void Draw(Painter& painter, const Rect& rect) override;
    bool Contains(Vec2 point, const Rect& rect) override;

    Sprite Picture;
    Fit Fitting = Fit::Contain;
    bool Grey = false;

    // Only this share of the picture shows.
    float FillAmount = 1;
    FillFrom FillOrigin = FillFrom::Left;

    // When set, the picture is stretched in nine slices, and these margins (in its own pixels) keep their size.
    std::optional<Insets> Slices;

    // Above 0, the pointer hits only where the picture is at least this opaque.
    float AlphaHitThreshold = 0;

protected:
    // Where the whole picture lies.
    Rect PictureRect(const Rect& rect) const;

private:
    void DrawSliced(Painter& painter, const Rect& rect) const;
};

}  // namespace brim::engine::ui

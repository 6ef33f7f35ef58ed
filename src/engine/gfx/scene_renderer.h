#pragma once

#include <vector>

#include "engine/gfx/graphic.h"

namespace brim::engine {

// A graphic as it stands in the world.
struct PlacedGraphic {
    Graphic* Source;
    Affine ToWorld;
    Rect LocalRect;
    std::optional<Rect> WorldClip;
    float Alpha;
    int Order;
    bool TakesPointer;
};

// The active graphics at and below an object, back to front. Good until the tree next changes.
std::vector<PlacedGraphic> CollectGraphics(const SceneObject& root);
// Those of them that a pointer can hit, in the same order: they stop the pointer, and so does everything above them.
std::vector<PlacedGraphic> CollectPointerTargets(const SceneObject& root);

// Paints what lies at and below `root`, with the world rectangle `view` filling `target`.
void PaintObjects(Painter& painter, const SceneObject& root, const Rect& view, const Rect& target);

DrawList DrawScreen();
Bitmap CaptureScreen();

}  // namespace brim::engine

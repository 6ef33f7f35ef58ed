#include "engine/gfx/scene_renderer.h"

#include <algorithm>

#include "engine/gfx/display.h"
#include "engine/gfx/screen.h"
#include "engine/scene/scenes.h"

namespace brim::engine {
namespace {

PlacedGraphic Enter(const SceneObject& object, PlacedGraphic place) {
    place.ToWorld = place.ToWorld * object.PlacementWithin(place.LocalRect);
    place.LocalRect = object.RectWithin(place.LocalRect);
    place.Alpha *= object.Alpha();
    place.Order = object.SortingOrder().value_or(place.Order);
    place.TakesPointer = place.TakesPointer && object.TakesPointer();
    return place;
}

PlacedGraphic PlaceOf(const SceneObject* object) {
    return object ? Enter(*object, PlaceOf(object->Parent())) : PlacedGraphic{.Alpha = 1, .TakesPointer = true};
}

void Collect(const SceneObject& object, PlacedGraphic place, std::vector<PlacedGraphic>& graphics) {
    for (const auto& component : object.Components()) {
        place.Source = component->AsGraphic();
        if (place.Source && component->Enabled()) {
            graphics.push_back(place);
        }
    }
    if (object.ClipsChildren()) {
        const Rect bounds = place.ToWorld.Bounds(place.LocalRect);
        place.WorldClip = bounds.Intersection(place.WorldClip.value_or(bounds));
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) {
            Collect(*child, Enter(*child, place), graphics);
        }
    }
}

}  // namespace

std::vector<PlacedGraphic> CollectGraphics(const SceneObject& root) {
    // Room for as many as the last time, which is most often about as many as there are.
    thread_local std::size_t lastCount = 0;
    std::vector<PlacedGraphic> graphics;
    graphics.reserve(lastCount);
    Collect(root, PlaceOf(&root), graphics);
    lastCount = graphics.size();
    std::ranges::stable_sort(graphics, {}, &PlacedGraphic::Order);
    return graphics;
}

void PaintObjects(Painter& painter, const SceneObject& root, const Rect& view, const Rect& target) {
    const Vec2 scale = target.Size() / view.Size();
    const Affine toPixels = painter.Transform * Affine{{scale.x, 0}, {0, scale.y}, target.Min - view.Min * scale};
    Painter each = painter;
    for (const auto& graphic : CollectGraphics(root)) {
        if (graphic.Alpha <= 0 || (graphic.WorldClip && graphic.WorldClip->IsEmpty())) {
            continue;
        }
        each.Transform = toPixels * graphic.ToWorld;
        each.Alpha = painter.Alpha * graphic.Alpha;
        each.Clip = graphic.WorldClip ? toPixels.Bounds(*graphic.WorldClip) : painter.Clip;
        graphic.Source->Draw(each, graphic.LocalRect);
    }
}

DrawList DrawScreen() {
    // A frame is much like the one before, so it starts with room for as much.
    thread_local std::size_t lastVertices = 0;
    thread_local std::size_t lastIndices = 0;
    DrawList frame{screen::Size()};
    frame.Vertices.reserve(lastVertices);
    frame.Indices.reserve(lastIndices);
    Painter painter(frame);
    PaintObjects(painter, Scenes::World(), screen::WorldRect(), {{}, screen::Size()});
    lastVertices = frame.Vertices.size();
    lastIndices = frame.Indices.size();
    return frame;
}

Bitmap CaptureScreen() {
    Scenes::World().LayOut();
    auto capture = Display::Current().Rasterize(DrawScreen());
    // The window is black where nothing is drawn.
    std::for_each_n(capture.Data(), capture.Size().x * capture.Size().y, [](Pixel& pixel) { pixel.A = 255; });
    return capture;
}

}  // namespace brim::engine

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

// With `targetsOnly`, what a pointer cannot hit is left out, and so is every object below one that lets it through.
void Collect(const SceneObject& object, PlacedGraphic place, std::vector<PlacedGraphic>& graphics, bool targetsOnly) {
    for (const auto& component : object.Components()) {
        place.Source = component->AsGraphic();
        if (place.Source && component->Enabled() && (!targetsOnly || place.Source->StopsPointer)) {
            graphics.push_back(place);
        }
    }
    if (object.ClipsChildren()) {
        const Rect bounds = place.ToWorld.Bounds(place.LocalRect);
        place.WorldClip = bounds.Intersection(place.WorldClip.value_or(bounds));
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf() && (!targetsOnly || child->TakesPointer())) {
            Collect(*child, Enter(*child, place), graphics, targetsOnly);
        }
    }
}

std::vector<PlacedGraphic> Collected(const SceneObject& root, bool targetsOnly) {
    // Room for as many as the last time, which is most often about as many as there are.
    thread_local std::size_t lastCount[2] = {};
    std::vector<PlacedGraphic> graphics;
    graphics.reserve(lastCount[targetsOnly]);
    const auto place = PlaceOf(&root);
    if (!targetsOnly || place.TakesPointer) {
        Collect(root, place, graphics, targetsOnly);
    }
    lastCount[targetsOnly] = graphics.size();
    std::ranges::stable_sort(graphics, {}, &PlacedGraphic::Order);
    return graphics;
}

// A part of the picture, in target pixels, that a graphic paints over with nothing showing through.
struct Cover {
    std::size_t Graphic;
    Rect Pixels;
};

// Only an upright cover is a rectangle on the screen.
template <class Placed, class Drawn>
std::vector<Cover> Covers(const std::vector<PlacedGraphic>& graphics, const Placed& placed, const Drawn& drawn) {
    std::vector<Cover> covers;
    for (std::size_t at = 0; at < graphics.size(); ++at) {
        const auto& graphic = graphics[at];
        if (!drawn(graphic)) {
            continue;
        }
        const auto opaque = graphic.Source->OpaqueRect(graphic.LocalRect);
        if (!opaque) {
            continue;
        }
        const Painter each = placed(graphic);
        if (each.Alpha < 1 || each.Transform.X.y != 0 || each.Transform.Y.x != 0) {
            continue;
        }
        // A pixel short of each edge, where the edge's smoothing may let a little through.
        Rect pixels = each.Transform.Bounds(*opaque).Grown(-1);
        if (each.Clip) {
            pixels = pixels.Intersection(*each.Clip);
        }
        if (!pixels.IsEmpty()) {
            covers.push_back({at, pixels});
        }
    }
    return covers;
}

// Whether the vertices from `first` on, all of one graphic, lie under a cover that a later graphic draws.
bool IsCovered(const DrawList& list, std::size_t first, const std::vector<Cover>& covers, std::size_t graphic) {
    if (covers.empty() || covers.back().Graphic <= graphic) {
        return false;
    }
    Rect bounds{list.Vertices[first].Position, list.Vertices[first].Position};
    for (std::size_t at = first + 1; at < list.Vertices.size(); ++at) {
        bounds.Min = glm::min(bounds.Min, list.Vertices[at].Position);
        bounds.Max = glm::max(bounds.Max, list.Vertices[at].Position);
    }
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->Graphic > graphic; ++cover) {
        if (cover->Pixels.Contains(bounds.Min) && cover->Pixels.Contains(bounds.Max)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PlacedGraphic> CollectGraphics(const SceneObject& root) {
    return Collected(root, false);
}

std::vector<PlacedGraphic> CollectPointerTargets(const SceneObject& root) {
    return Collected(root, true);
}

void PaintObjects(Painter& painter, const SceneObject& root, const Rect& view, const Rect& target) {
    const Vec2 scale = target.Size() / view.Size();
    const Affine toPixels = painter.Transform * Affine{{scale.x, 0}, {0, scale.y}, target.Min - view.Min * scale};
    const auto graphics = CollectGraphics(root);
    const auto placed = [&](const PlacedGraphic& graphic) {
        Painter each = painter;
        each.Transform = toPixels * graphic.ToWorld;
        each.Alpha = painter.Alpha * graphic.Alpha;
        each.Clip = graphic.WorldClip ? toPixels.Bounds(*graphic.WorldClip) : painter.Clip;
        return each;
    };
    const auto drawn = [](const PlacedGraphic& graphic) {
        return graphic.Alpha > 0 && !(graphic.WorldClip && graphic.WorldClip->IsEmpty());
    };
    const auto covers = Covers(graphics, placed, drawn);
    auto& list = painter.List();
    for (std::size_t at = 0; at < graphics.size(); ++at) {
        const auto& graphic = graphics[at];
        if (!drawn(graphic)) {
            continue;
        }
        const std::size_t vertices = list.Vertices.size(), indices = list.Indices.size(), batches = list.Batches.size();
        auto each = placed(graphic);
        graphic.Source->Draw(each, graphic.LocalRect);
        // What lies wholly under a cover drawn later is not seen, and left out: a still screen over something that
        // moves beneath it gives the same picture at every frame.
        if (list.Vertices.size() > vertices && IsCovered(list, vertices, covers, at)) {
            list.Vertices.resize(vertices);
            list.Indices.resize(indices);
            list.Batches.resize(batches);
        }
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

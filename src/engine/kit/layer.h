#pragma once

#include "engine/scene/scene_object.h"

namespace brim::engine::kit {

// What covers what, across all scenes. The gaps leave room for SetSortingOrder(Order(Layer::Tutorial) + 1).
enum class Layer {
    Background = -100,
    World = 0,      // The map, the tile being built, the trail.
    Screens = 100,  // Whole screens over the world: overview, gallery.
    Widgets = 200,
    Hud = 300,
    Backdrop = 400,
    Popups = 500,
    Flights = 600,
    Tutorial = 700,
    Loading = 800,
    Ads = 900,
    System = 1000,
};

constexpr int Order(Layer layer) {
    return static_cast<int>(layer);
}

}  // namespace brim::engine::kit

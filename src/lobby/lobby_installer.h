#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::lobby {

// The main scene's lobby: the map, the gallery, the maps overview, and the places for the features' widgets.
// The map is drawn with the tile screen's sky and pictures, so that must be installed first.
void InstallLobby(frame::SceneContext& scene);

// The energy chest, which takes a place among the scene's MapWidgetSlots, and the flows that pay energy videos.
void InstallLobbyAds(frame::SceneContext& scene);

// For every scene in which a tile can be shared.
void InstallSharing(frame::SceneContext& scene);

}  // namespace brim::lobby

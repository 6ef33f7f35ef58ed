#pragma once

#include <string>

namespace brim::lobby {

// How the lobby was entered.
enum class LobbyState { StartApp, FromTile, Reload, FromScene };

struct LobbyData {
    lobby::LobbyState LobbyState = lobby::LobbyState::StartApp;
};

// What the map screen is opened with.
struct MapNavigatorData {
    bool ReloadWorld = true;
    std::string LoadingMapId;  // Empty for the map that was played last.
    std::string TriggeredBy;
};

// A request to load a map.
struct MapDto {
    std::string Id;
    bool NotLoadWorld = false;  // The map is there already.
    std::string TriggeredBy;
};

// The causes of a map entrance that are no new visit.
namespace MapTrigger {
inline constexpr auto BackFromColoringTile = "BackFromColoringTile";
inline constexpr auto BackFromGallery = "BackFromGallery";
}  // namespace MapTrigger

}  // namespace brim::lobby

#pragma once

#include <string>

#include "engine/core/math.h"
#include "frame/controllers/controller_event.h"
#include "hud/hud_events.h"

namespace brim::lobby {

// These bubble up to the lobby.

// A tile has been opened, and is to be played.
struct SelectTileEvent : frame::ControllerEvent {
    SelectTileEvent(Vec2i coords, bool spendEnergy, std::string triggeredBy)
        : Coords(coords), SpendEnergy(spendEnergy), TriggeredBy(std::move(triggeredBy)) {}

    Vec2i Coords;
    bool SpendEnergy;
    std::string TriggeredBy;
};

struct ShowGalleryEvent : frame::ControllerEvent {
    explicit ShowGalleryEvent(bool visible) : Visible(visible) {}

    bool Visible;
};

// The panels and popups bubble theirs from below.
using hud::ShowMapsOverviewEvent;
using hud::SpentEnergyPopupOpenedEvent;

// A feature of the maps overview asks it to open a map.
struct CompleteMosEvent : frame::ControllerEvent {
    explicit CompleteMosEvent(std::string mapId) : MapId(std::move(mapId)) {}

    std::string MapId;
};

// These dive to the controllers of the map or the gallery.

struct MapOpenTileEvent : frame::ControllerEvent {
    MapOpenTileEvent(Vec2i coords, bool shouldOpenPopup) : Coords(coords), ShouldOpenPopup(shouldOpenPopup) {}

    Vec2i Coords;
    bool ShouldOpenPopup;  // Ask before spending energy.
};

struct TileClickedEvent : frame::ControllerEvent {};

}  // namespace brim::lobby

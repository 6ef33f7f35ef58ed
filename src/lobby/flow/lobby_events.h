#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "frame/controllers/controller_event.h"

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

struct ShowMapsOverviewEvent : frame::ControllerEvent {};

// Lets the tutorial point at the popup's button, and press it.
struct SpentEnergyPopupOpenedEvent : frame::ControllerEvent {
    SpentEnergyPopupOpenedEvent(std::shared_ptr<ui::Button> buyTileButton, std::function<void()> submitCallback)
        : BuyTileButton(std::move(buyTileButton)), SubmitCallback(std::move(submitCallback)) {}

    std::shared_ptr<ui::Button> BuyTileButton;
    std::function<void()> SubmitCallback;
};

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

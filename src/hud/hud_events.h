#pragma once

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "frame/controllers/controller_event.h"

namespace brim::hud {

// These bubble up from the panels and popups to the screens around them.

// The bottom panel's maps button was pressed.
struct ShowMapsOverviewEvent : frame::ControllerEvent {};

// Lets the tutorial point at the popup's button, and press it.
struct SpentEnergyPopupOpenedEvent : frame::ControllerEvent {
    SpentEnergyPopupOpenedEvent(std::shared_ptr<ui::Button> buyTileButton, std::function<void()> submitCallback)
        : BuyTileButton(std::move(buyTileButton)), SubmitCallback(std::move(submitCallback)) {}

    std::shared_ptr<ui::Button> BuyTileButton;
    std::function<void()> SubmitCallback;
};

// The coins harvested on the map have been paid, and the map's piles of coins may fly.
struct CoinsHarvestedEvent : frame::ControllerEvent {};

}  // namespace brim::hud

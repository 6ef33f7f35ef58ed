/*
 * Gives each click or loading step one constant text, so that the same event always reads the same
 * in a crash report. The texts whose names end in _FORMAT have a {0} for the caller to fill in,
 * and the others are complete as they are.
 */
#pragma once

#include <string_view>

#include "frame/logging/tracelog_constants.h"

// The breadcrumbs of what the player did, each beginning with the crash reporter's tag.
namespace brim::core::TracelogConstants {

using frame::TracelogConstants::CRASH_REPORT_TAG;

// The tag is spelled out in each text and not joined from CRASH_REPORT_TAG, so a change of the tag
// has to be made here too.
inline constexpr std::string_view LOBBY_STARTED = "[Quillet] Lobby Started.";
inline constexpr std::string_view MAP_PREVIEW_CLICKED_FORMAT = "[Quillet] Map prewview with id:{0} was clicked";
// With the id `m1` this becomes `[Quillet] Map with id:m1 loaded.`
inline constexpr std::string_view MAP_LOADED_FORMAT = "[Quillet] Map with id:{0} loaded.";
// Here a space follows `coords`, and in the loaded text a colon does, so a search for one wording
// misses the other.
inline constexpr std::string_view TILE_CLICKED_FORMAT = "[Quillet] Tile with coords {0} was clicked.";
inline constexpr std::string_view TILE_LOADED_FORMAT = "[Quillet] Tile with coords:{0} loaded.";
// Names no tile; which one was left shows only from the breadcrumbs before it.
inline constexpr std::string_view TILE_BACK_BUTTON_CLICKED = "[Quillet] Tile back button clicked.";
inline constexpr std::string_view GALLERY_BUTTON_CLICKED = "[Quillet] Gallery button clicked.";
inline constexpr std::string_view BANNER_HOMESTEAD_CLICKED = "[Quillet] Home Stead Banner was clicked.";
inline constexpr std::string_view POPUP_SUBMIT_CLICKED = "[Quillet] Popup submit was clicked.";
inline constexpr std::string_view POPUP_CLOSE_CLICKED = "[Quillet] Popup close was clicked.";
// Shared by the widgets: `Homestead` gives `[Quillet] Homestead widget was clicked`.
inline constexpr std::string_view FEATURE_WIDGET_CLICKED_FORMAT = "[Quillet] {0} widget was clicked";
inline constexpr std::string_view BOTTOM_PANEL_SETTINGS_CLICKED = "[Quillet] Bottom panel settings button clicked.";
inline constexpr std::string_view BOTTOM_PANEL_MAPS_CLICKED = "[Quillet] Bottom panel maps button clicked.";
inline constexpr std::string_view TOP_PAENL_COINS_CLICKED = "[Quillet] Top panel coins clicked.";
inline constexpr std::string_view TOP_PAENL_PACKS_CLICKED = "[Quillet] Top panel packs clicked.";

}  // namespace brim::core::TracelogConstants

/*
 * Gives each variant its look and its set of popups, all built on the shared campaign popups. The
 * installer passes the same look constants to the map widgets, so one change to a look reaches
 * both widget and popups.
 */
#pragma once

#include "liveops/views/campaign_popups.h"

namespace brim::liveops {

inline constexpr CampaignLook kZizaRiriRegularLook{core::GameFeature::ZizaRiriRegular, "Ziza Riri",
                                                   Color::Hex(0x24B25F), "art/liveops/ziza_riri", "paint_tile"};
inline constexpr CampaignLook kZizaRiriReskinLook{core::GameFeature::ZizaRiriReskin, "Ziza Riri at Sea",
                                                  Color::Hex(0x11B0AA), "art/liveops/ziza_riri_sea", "sailboat"};

struct ZizaRiriRegularIntroPopup final : CampaignGoalPopup {
    // Progress is left out, unlike in the info popups. Designated initializers must keep the order
    // in which the fields are declared.
    ZizaRiriRegularIntroPopup()
        : CampaignGoalPopup(
              kZizaRiriRegularLook,
              {.Target = "COMPLETE <color=#00E1B9>{0}</color> TILES TO WIN", .Prizes = true, .Button = "Let's go"}) {}
};

// The tiles done so far, under the goal.
class ZizaRiriInfoPopup : public CampaignGoalPopup {
protected:
    // The target is only a view; both variants pass literals, which last as long as the program.
    ZizaRiriInfoPopup(const CampaignLook& look, std::string_view target)
        : CampaignGoalPopup(look, {.Target = target, .Progress = true, .Prizes = true, .Button = "Play"}) {}
};

struct ZizaRiriRegularInfoPopup final : ZizaRiriInfoPopup {
    // This text has no place for a number, so the goal is not named in it.
    ZizaRiriRegularInfoPopup()
        : ZizaRiriInfoPopup(kZizaRiriRegularLook, "KEEP COLORING\n <color=#00E1B9>TO WIN</color>") {}
};

// Serves as the intro too.
struct ZizaRiriReskinInfoPopup final : ZizaRiriInfoPopup {
    // The {0} stays in because this popup may be the first to tell the player the goal.
    ZizaRiriReskinInfoPopup()
        : ZizaRiriInfoPopup(kZizaRiriReskinLook, "COMPLETE <color=#00C8FF>{0}</color> TILES TO WIN") {}
};

// Only the look differs between the variants, but each needs its own type, since the installer
// registers popups by type and passes no arguments.
struct ZizaRiriRegularWinPopup final : CampaignWinPopup {
    ZizaRiriRegularWinPopup() : CampaignWinPopup(kZizaRiriRegularLook) {}
};

struct ZizaRiriReskinWinPopup final : CampaignWinPopup {
    ZizaRiriReskinWinPopup() : CampaignWinPopup(kZizaRiriReskinLook) {}
};

struct ZizaRiriRegularEndPopup final : CampaignEndPopup {
    ZizaRiriRegularEndPopup() : CampaignEndPopup(kZizaRiriRegularLook) {}
};

struct ZizaRiriReskinEndPopup final : CampaignEndPopup {
    ZizaRiriReskinEndPopup() : CampaignEndPopup(kZizaRiriReskinLook) {}
};

}  // namespace brim::liveops

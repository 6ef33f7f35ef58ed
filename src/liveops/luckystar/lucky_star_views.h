/*
 * Gives the Lucky Star popups their look and texts, and leaves their behaviour to the shared
 * campaign popups. Only the intro changes a method, the one that words the number of packs.
 */
#pragma once

#include <fmt/core.h>

#include "engine/text/number_format.h"
#include "liveops/views/campaign_popups.h"

namespace brim::liveops {

inline constexpr CampaignLook kLuckyStarLook{core::GameFeature::LuckyStar, "Rezoz Azaz", Color::Hex(0x434FD6),
                                             "art/liveops/rezoz_azaz", "shooting_star"};

// The goal: {0} is the stars to collect.
inline constexpr auto LuckyStarTargetTextFormat = "COLOR TILES, \n COLLECT {0} STARS\n";

class LuckyStarIntroPopup final : public CampaignGoalPopup {
public:
    LuckyStarIntroPopup()
        : CampaignGoalPopup(kLuckyStarLook,
                            {.Target = LuckyStarTargetTextFormat, .Prizes = true, .Button = "Let's go"}) {}

private:
    // Puts the X after the number, so 3 packs read "3X".
    std::string PacksText(double amount) const override { return fmt::format("{0}X", ToText(amount)); }
};

// Names no number of stars, as its text has no {0}, and does not ask for the prizes that the intro
// turns on.
struct LuckyStarInfoPopup final : CampaignGoalPopup {
    LuckyStarInfoPopup()
        : CampaignGoalPopup(kLuckyStarLook,
                            {.Target = "EVERY STAR BRINGS\n<color=#FFC531>THE PRIZE</color> CLOSER", .Button = "OK"}) {}
};

struct LuckyStarWinPopup final : CampaignWinPopup {
    LuckyStarWinPopup() : CampaignWinPopup(kLuckyStarLook) {}
};

struct LuckyStarEndPopup final : CampaignEndPopup {
    LuckyStarEndPopup() : CampaignEndPopup(kLuckyStarLook) {}
};

}  // namespace brim::liveops

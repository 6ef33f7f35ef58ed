#pragma once

#include <fmt/core.h>

#include "engine/text/number_format.h"
#include "liveops/views/campaign_popups.h"

namespace brim::liveops {

inline constexpr CampaignLook kLuckyStarLook{startup::GameFeature::LuckyStar, "Rezoz Azaz", Color::Hex(0x8A5CE0),
                                             "art/liveops/rezoz_azaz", "shooting_star"};

class LuckyStarIntroPopup final : public CampaignGoalPopup {
public:
    LuckyStarIntroPopup() : CampaignGoalPopup(kLuckyStarLook) {}

private:
    static constexpr auto LuckyStarTargetTextFormat = "COLOR TILES, \n COLLECT {0} STARS\n";

    void Build(ui::Node& root) override {
        auto& panel = AddPanel(root);
        AddTarget(panel);
        AddPrizes(panel);
        AddTimerAndButtons(panel, "Let's go!");
    }

    std::string GetTargetText(const CrmCampaignPopupDto& dto) const override {
        return fmt::format(LuckyStarTargetTextFormat, dto.Goal);
    }
    std::string PacksText(double amount) const override { return fmt::format("{0}X", ToText(amount)); }
};

class LuckyStarInfoPopup final : public CampaignGoalPopup {
public:
    LuckyStarInfoPopup() : CampaignGoalPopup(kLuckyStarLook) {}

private:
    void Build(ui::Node& root) override {
        auto& panel = AddPanel(root);
        AddTarget(panel);
        AddTimerAndButtons(panel, "OK");
    }

    std::string GetTargetText(const CrmCampaignPopupDto&) const override {
        return "EVERY STAR BRINGS\n<color=#FFC531>THE PRIZE</color> CLOSER";
    }
};

struct LuckyStarWinPopup final : CampaignWinPopup {
    LuckyStarWinPopup() : CampaignWinPopup(kLuckyStarLook) {}
};

struct LuckyStarEndPopup final : CampaignEndPopup {
    LuckyStarEndPopup() : CampaignEndPopup(kLuckyStarLook) {}
};

}  // namespace brim::liveops

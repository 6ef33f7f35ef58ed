#pragma once

#include <fmt/core.h>

#include "liveops/views/campaign_popups.h"

namespace brim::liveops {

inline constexpr CampaignLook kZizaRiriRegularLook{startup::GameFeature::ZizaRiriRegular, "Ziza Riri",
                                                   Color::Hex(0x14B8A0), "art/liveops/ziza_riri", "paint_tile"};
inline constexpr CampaignLook kZizaRiriReskinLook{startup::GameFeature::ZizaRiriReskin, "Ziza Riri at Sea",
                                                  Color::Hex(0x1E8FE0), "art/liveops/ziza_riri_sea", "sailboat"};

class ZizaRiriRegularIntroPopup final : public CampaignGoalPopup {
public:
    ZizaRiriRegularIntroPopup() : CampaignGoalPopup(kZizaRiriRegularLook) {}

private:
    void Build(ui::Node& root) override {
        auto& panel = AddPanel(root);
        AddTarget(panel);
        AddPrizes(panel);
        AddTimerAndButtons(panel, "Let's go!");
    }

    std::string GetTargetText(const CrmCampaignPopupDto& dto) const override {
        return fmt::format("COMPLETE <color=#00E1B9>{0}</color> TILES TO WIN", dto.Goal);
    }
};

class ZizaRiriInfoPopup : public CampaignGoalPopup {
protected:
    using CampaignGoalPopup::CampaignGoalPopup;

    void Build(ui::Node& root) final {
        auto& panel = AddPanel(root);
        AddTarget(panel);
        AddProgress(panel);
        AddPrizes(panel);
        AddTimerAndButtons(panel, "Play");
    }
};

class ZizaRiriRegularInfoPopup final : public ZizaRiriInfoPopup {
public:
    ZizaRiriRegularInfoPopup() : ZizaRiriInfoPopup(kZizaRiriRegularLook) {}

private:
    std::string GetTargetText(const CrmCampaignPopupDto&) const override {
        return "KEEP COLORING\n <color=#00E1B9>TO WIN</color>";
    }
};

// Serves as the intro too.
class ZizaRiriReskinInfoPopup final : public ZizaRiriInfoPopup {
public:
    ZizaRiriReskinInfoPopup() : ZizaRiriInfoPopup(kZizaRiriReskinLook) {}

private:
    std::string GetTargetText(const CrmCampaignPopupDto& dto) const override {
        return fmt::format("COMPLETE <color=#00C8FF>{0}</color> TILES TO WIN", dto.Goal);
    }
};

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

#pragma once

#include "hud/rewardflight/reward_view.h"
#include "liveops/halloween/halloween_tutorial_views.h"
#include "liveops/views/campaign_popups.h"
#include "liveops/views/campaign_widget.h"

namespace brim::tiles {
class BackgroundView;
class WellDoneEffect;
}  // namespace brim::tiles

namespace brim::liveops {

inline constexpr CampaignLook kHalloweenLook{core::GameFeature::Halloween, "Halloween", Color::Hex(0xA72BB0),
                                             "art/liveops/halloween", "pumpkin"};

// The night sky of the map and the tile screen, and the celebration of a finished tile, while the campaign runs.
void AddHalloweenLooks(tiles::BackgroundView& background, tiles::WellDoneEffect& wellDone);

class IHalloweenWidgetView : public virtual IHighlightable {
public:
    bool CanShowCounter = false;
};

// Where the pumpkins land. Its one line of text takes turns between the countdown and the counter.
class HalloweenWidgetView final : public CampaignWidgetView, public IHalloweenWidgetView, public hud::IAtoBRewardView {
public:
    using CampaignWidgetView::CampaignWidgetView;

    void SetTime(const std::string& time) override;
    void SetProgressText(const std::string& text) override;
    std::shared_ptr<SceneObject> GetHighlightTransform() const override { return Shared(&Owner()); }

    int RewardId() const override { return static_cast<int>(progress::BrimfieldRewardTypes::CrmDecorations); }
    bool IsActiveReward() const override { return IsActiveAndEnabled(); }
    Vec3 APoint() const override { return _icon->Owner().Position(); }
    void SetResourceAmount(double amount) override;

private:
    void Present(bool timer);
    void ShowFace();

    std::string _time;
    std::string _counter;
    bool _currentlyPresentedTimer = true;
    TimeSpan _presentedSince;
};

class IHalloweenBanner : public virtual frame::IView {
public:
    Event<> Clicked;

    virtual void SetTimer(TimeSpan left) = 0;
    virtual void SetProgress(int progress, int goal) = 0;
};

// The way in to the Halloween map, above the overview's cards.
class HalloweenBanner final : public frame::ViewComponent, public IHalloweenBanner {
public:
    void SetTimer(TimeSpan left) override;
    void SetProgress(int progress, int goal) override;

private:
    void Build(ui::Node& root) override;

    kit::Label _timerText;
    std::shared_ptr<kit::ProgressBar> _progressSlider;
};

// Serves as the intro too.
struct HalloweenCrmPopup final : CampaignGoalPopup {
    HalloweenCrmPopup()
        : CampaignGoalPopup(kHalloweenLook, {.Target = "FIND <color=#FF9A30>{0} PUMPKINS</color>\nIN PUMPKIN HOLLOW",
                                             .Progress = true,
                                             .Prizes = true,
                                             .Button = "Play"}) {}
};

struct HalloweenWinPopup final : CampaignWinPopup {
    HalloweenWinPopup() : CampaignWinPopup(kHalloweenLook) {}
};

struct HalloweenEndPopup final : CampaignEndPopup {
    HalloweenEndPopup() : CampaignEndPopup(kHalloweenLook) {}
};

}  // namespace brim::liveops

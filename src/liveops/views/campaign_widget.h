#pragma once

#include "engine/kit/controls.h"
#include "frame/view_component.h"
#include "liveops/views/campaign_look.h"

namespace brim::liveops {

// Shows a fraction on a widget's short bar, its count clear of the fill's round end: beside a short fill, on a long
// one.
void ShowOnBar(kit::ProgressBar& bar, float value, const std::string& text);

class ICampaignWidgetView : public virtual frame::IView {
public:
    Event<> Clicked;

    virtual core::GameFeature FeatureId() const = 0;
    virtual void SetTime(const std::string& time) = 0;
    virtual void SetProgress(float value) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void PlayProgressAnimation() = 0;

    // What the next animation shows as gained.
    virtual void SetNumber(int value) = 0;
};

// A campaign's badge at the edge of the screen: its icon, a bar towards the goal, and the time left.
class CampaignWidgetView : public frame::ViewComponent, public virtual ICampaignWidgetView {
public:
    explicit CampaignWidgetView(const CampaignLook& look) : _look(look) {}

    core::GameFeature FeatureId() const final { return _look.Feature; }
    void SetTime(const std::string& time) override { _timer->SetText(time); }
    void SetProgress(float value) override { ShowOnBar(*_progressBar, value, _progressBar->Caption()->Text()); }
    void SetProgressText(const std::string& text) override {
        ShowOnBar(*_progressBar, _progressBar->FillAmount(), text);
    }
    void PlayProgressAnimation() override;
    void SetNumber(int value) override;

protected:
    void Build(ui::Node& root) override;

    // Without its bar the card holds the timer alone, in its middle.
    void ShowBar(bool shown);

    const CampaignLook _look;
    kit::Image _icon;
    kit::Label _timer;

private:
    kit::Label _numberText;
    std::shared_ptr<kit::ProgressBar> _progressBar;
    std::shared_ptr<ParticleSystem> _sparkles;
};

}  // namespace brim::liveops

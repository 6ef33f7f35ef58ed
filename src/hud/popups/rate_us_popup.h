#pragma once

#include "hud/popups/popup.h"
#include "hud/popups/rate_us_popup_controller.h"

namespace brim::hud {

// Three panels, one at a time: the stars; then the way to the store after a good rating, or to support after a poor
// one.
class RateUsPopup final : public BasePopupDecorator, public IRateUsPopup {
public:
    static constexpr int MinPositiveRate = 4;

    void ResetViews() override;
    void SetSupportUrl(const std::string& supportUrl) override { _supportUrl = supportUrl; }
    void SetViewAudioManager(std::shared_ptr<IViewAudioManager> audio) override { _audio = std::move(audio); }

protected:
    void Build(ui::Node& root) override;

private:
    void BuildRating(ui::Node& page);
    void BuildStore(ui::Node& page);
    void BuildSupport(ui::Node& page);
    void AddStar(ui::Node& row, int rate);
    void OnClick(const kit::Button& button, std::function<void()> action);

    void ShowOnly(const std::shared_ptr<ui::Node>& page);
    void ChangeRate(int rate);
    void OnRateButtonClicked();
    void OnSupportButtonClicked();

    std::shared_ptr<ui::Node> _panelAppRaiting;
    std::shared_ptr<ui::Node> _panelRateMarket;
    std::shared_ptr<ui::Node> _panelSupport;
    std::vector<kit::Image> _enabledStarImages;
    kit::Button _rateButton;
    int _rate = 0;
    std::string _supportUrl;
    std::shared_ptr<IViewAudioManager> _audio;
};

}  // namespace brim::hud

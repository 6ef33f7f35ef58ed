/*
 * Builds three stretched pages under one root and shows one of them at a time. Tapping a star
 * stores the rate and lights the stars up to it; the rate button then raises RateClicked and picks
 * the next page. The store button only raises StoreRateClicked and leaves the rest to the
 * listener, while the support button opens its link here and closes the popup. ResetViews works on
 * nodes made in Build, so Build has to run first.
 */
#include "hud/popups/rate_us_popup.h"

#include "hud/widgets/control_widgets.h"
#include "platform/device.h"

namespace brim::hud {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 140;

}  // namespace

void RateUsPopup::Build(ui::Node& root) {
    _panelAppRaiting = Shared(&root.AddChild("Rating").Stretch());
    _panelRateMarket = Shared(&root.AddChild("Store").Stretch());
    _panelSupport = Shared(&root.AddChild("Feedback").Stretch());
    BuildRating(*_panelAppRaiting);
    BuildStore(*_panelRateMarket);
    BuildSupport(*_panelSupport);
}

void RateUsPopup::BuildRating(ui::Node& page) {
    auto& panel = kit::PopupPanel(page, "Having fun?");
    kit::Paragraph(panel, "Tap a star to tell us how you like Brim Field.");
    auto& stars = kit::Row(panel, 10);
    // Counts from 1, as the rate is a number of stars: the star for rate n is kept at index n - 1.
    for (int rate = 1; rate <= kStars; ++rate) {
        AddStar(stars, rate);
    }
    _rateButton = kit::PrimaryButton(panel, "Rate");
    OnClick(_rateButton, [this] { OnRateButtonClicked(); });
    OnClick(kit::SecondaryButton(panel, "Later"), [this] { PopupOnClose(); });
}

void RateUsPopup::BuildStore(ui::Node& page) {
    auto& panel = kit::PopupPanel(page, "Thank you!");
    kit::Prize(panel, "heart", 220);
    kit::Paragraph(panel, "Would you tell others, too? A rating in the store helps us a lot.");
    OnClick(kit::PrimaryButton(panel, "To the store"), [this] { StoreRateClicked(); });
    // The base class has room for one close button, and this page's is the one it wires and
    // SetActiveCloseButton hides. The feedback page's button is wired by hand.
    _closeButton = kit::CloseButton(panel);
}

void RateUsPopup::BuildSupport(ui::Node& page) {
    auto& panel = kit::PopupPanel(page, "Help us improve");
    kit::Icon(kit::Panel(panel, Vec2(220), ui::BoxStyle::Flat(theme::Blue, 220)), "mail", 140);
    kit::Paragraph(panel, "Sorry to hear that. What could we do better?");
    OnClick(kit::PrimaryButton(panel, "Write to us"), [this] { OnSupportButtonClicked(); });
    kit::SecondaryButton(panel, "Not now")->Clicked.Add(this, [this] { PopupOnClose(); });
    kit::CloseButton(panel)->Clicked.Add(this, [this] { PopupOnClose(); });
}

void RateUsPopup::AddStar(ui::Node& row, int rate) {
    const auto button = kit::BareButton(row, "Star" + std::to_string(rate), Vec2(kStarSize));
    kit::Icon(button->Face(), "star_empty", kStarSize);
    // The lit image shares the button's face with the empty star and is kept, so that ChangeRate
    // can switch it on and off.
    _enabledStarImages.push_back(kit::Icon(button->Face(), "star", kStarSize));
    _enabledStarImages.back()->Owner().SetName("Lit");
    OnClick(button, [this, rate] { ChangeRate(rate); });
}

void RateUsPopup::OnClick(const kit::Button& button, std::function<void()> action) {
    button->Clicked.Add(this, [this, action = std::move(action)] {
        // Read at the press and not when the button is built, so a manager that is set after Build
        // is used. Without one the press is silent but still acts.
        if (_audio) {
            _audio->PlaySound(AudioMap::ButtonClicked);
        }
        action();
    });
}

void RateUsPopup::ResetViews() {
    ShowOnly(_panelAppRaiting);
    ChangeRate(0);
}

void RateUsPopup::ShowOnly(const std::shared_ptr<ui::Node>& page) {
    for (const auto& each : {_panelAppRaiting, _panelRateMarket, _panelSupport}) {
        each->SetActive(each == page);
    }
}

// A rate of 0 means that none is chosen: it disables the rate button and puts out every star. A
// rate of 3 lights indexes 0 to 2 and pulses index 2.
void RateUsPopup::ChangeRate(int rate) {
    _rate = rate;
    _rateButton->SetInteractable(rate > 0);
    for (int index = 0; index < kStars; ++index) {
        _enabledStarImages[index]->Owner().SetActive(index < rate);
    }
    if (rate > 0) {
        kit::Pulse(_enabledStarImages[rate - 1]->Owner());
    }
}

void RateUsPopup::OnRateButtonClicked() {
    // Raised before the page changes, so that the listener has the rate by the time the store
    // button can be pressed.
    RateClicked(_rate);
    // With the limit at 4, rates 4 and 5 lead to the store page and 1 to 3 to support; on
    // IPhonePlayer any rate leads to the store page.
    const bool invitesToStore = _rate >= MinPositiveRate || RunningPlatform() == RuntimePlatform::IPhonePlayer;
    ShowOnly(invitesToStore ? _panelRateMarket : _panelSupport);
}

void RateUsPopup::OnSupportButtonClicked() {
    platform::Device::Current().OpenUrl(_supportUrl);
    PopupOnClose();
}

}  // namespace brim::hud

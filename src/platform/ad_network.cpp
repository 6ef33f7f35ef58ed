/*
 * Plays a mock ad as a card on its own canvas and reports its course through the network's events.
 * A show call either raises a failure event, or sets _isShowing and opens an AdScreen whose Ended
 * event leads back to the network. There _isShowing is cleared, the outcome picks the events in
 * between, and the closing event comes last. A rewarded video needs no loading, while an
 * interstitial must be loaded first and a show uses that load up.
 */
#include "platform/ad_network.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/kit/kit.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"

namespace brim::platform {
namespace {

constexpr auto kShowError = "The ad could not be shown";

enum class Outcome { Watched, Skipped, Clicked };

// The card that plays the part of an ad. It ends once, and takes its canvas with it.
class AdScreen final : public Component {
public:
    static AdScreen& Open(std::shared_ptr<const AdNetwork> network, bool isRewarded) {
        return *ui::AddCanvas(Scenes::Persistent(), "Ad", kit::Order(kit::Layer::Ads))
                    .Add<AdScreen>(std::move(network), isRewarded);
    }

    AdScreen(std::shared_ptr<const AdNetwork> network, bool isRewarded)
        : _network(std::move(network)), _isRewarded(isRewarded) {}

    Event<Outcome> Ended;

protected:
    void Build(ui::Node& root) override {
        kit::Blocker(root).Get<ui::Box>()->Style = {.Top = theme::Night,
                                                    .Bottom = Mix(theme::Night, theme::Blue, 0.6f)};
        auto& screen = kit::Portrait(root);
        const auto skip = kit::SecondaryButton(screen, "Skip");
        skip->Owner().SetSize({240, 112}).Place(anchor::TopRight, Vec2(-2 * theme::Margin));
        skip->Clicked.Add(this, [this] { End(Outcome::Skipped); });

        auto& column = kit::Column(screen, theme::Gap);
        kit::Text(column, "Advertisement", theme::OnColor(theme::Small));
        kit::Art(column, "art/ads/lemonade", {840, 700});
        kit::Text(column, "Time for a break", theme::OnColor(theme::Huge));
        _countdown = kit::Bar(column, {720, 64}, theme::Gold);
        if (_isRewarded) {
            kit::Text(column, "Watch to the end to get your reward", theme::OnColor(theme::Body));
        } else {
            // Only an interstitial has this button, so a rewarded card can end as Watched or
            // Skipped but not as Clicked.
            kit::PrimaryButton(column, "Cheers!")->Clicked.Add(this, [this] { End(Outcome::Clicked); });
        }
    }

    void Update() override {
        // A long frame must not swallow the ad, so this counts the clamped frame time.
        _seconds += _network->IsPaused ? 0 : game_clock::DeltaTime();
        _countdown->SetFillAmount(_seconds / AdNetwork::kAdSeconds);
        // Rounded up, so the last second still reads 1: after 1.2 s, 5 - 1.2 = 3.8 shows "4", and
        // after 4.9 s it shows "1".
        _countdown->Caption()->SetText(std::to_string(static_cast<int>(std::ceil(AdNetwork::kAdSeconds - _seconds))));
        if (_seconds >= AdNetwork::kAdSeconds) {
            End(Outcome::Watched);
        }
    }

private:
    // Hides and destroys the card before raising Ended, so that listeners run after the ad has
    // been taken down.
    void End(Outcome outcome) {
        Owner().SetActive(false);
        Owner().Destroy();
        Ended(outcome);
    }

    // Shared ownership keeps the network alive for as long as the card reads IsPaused from it.
    const std::shared_ptr<const AdNetwork> _network;
    const bool _isRewarded;
    std::shared_ptr<kit::ProgressBar> _countdown;
    float _seconds = 0;
};

}  // namespace

void AdNetwork::ValidateIntegration() const {
    console::Log("Ads are stand-ins: no network is asked for them");
}

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!HasAds || !CanShow()) {
        RewardedVideoAdShowFailedEvent(kShowError);
        return;
    }
    _isShowing = true;
    AdScreen::Open(Shared(this), /*isRewarded=*/true).Ended.Add(this, [this, placement](Outcome outcome) {
        // Cleared before the events go out, so that a handler of one of them can show the next ad
        // at once: CanShow refuses while this is set.
        _isShowing = false;
        if (outcome == Outcome::Watched) {
            RewardedVideoAdEndedEvent();
            RewardedVideoAdRewardedEvent(placement);
        }
        RewardedVideoAdClosedEvent();
    });
    RewardedVideoAdOpenedEvent();
    RewardedVideoAdStartedEvent();
}

void AdNetwork::LoadInterstitial() {
    // Set before the event, so that a handler of InterstitialAdReadyEvent can already call
    // ShowInterstitial.
    _isInterstitialLoaded = HasAds;
    HasAds ? InterstitialAdReadyEvent() : InterstitialAdLoadFailedEvent("There is no ad to load");
}

void AdNetwork::ShowInterstitial(const std::string& /*placement*/) {
    // The exchange comes first and uses up the load even when CanShow then refuses, so another try
    // needs a new LoadInterstitial.
    if (!std::exchange(_isInterstitialLoaded, false) || !CanShow()) {
        InterstitialAdShowFailedEvent(kShowError);
        return;
    }
    _isShowing = true;
    AdScreen::Open(Shared(this), /*isRewarded=*/false).Ended.Add(this, [this](Outcome outcome) {
        _isShowing = false;
        if (outcome == Outcome::Clicked) {
            InterstitialAdClickedEvent();
        }
        InterstitialAdClosedEvent();
    });
    InterstitialAdOpenedEvent();
    InterstitialAdShowSucceededEvent();
}

}  // namespace brim::platform

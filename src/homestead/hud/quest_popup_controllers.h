#pragma once

#include "core/timer_service.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/popups/popup_controller.h"
#include "progress/models/resource_models.h"

// The popups that present the quest.
namespace brim::homestead {

class IHomesteadCountdownPopup : public virtual hud::IPopup {
public:
    virtual void SetTimer(TimeSpan time) = 0;
};

class IHomesteadProgressPopup : public virtual IHomesteadCountdownPopup {
public:
    virtual void SetProgress(int current, int max) = 0;
};

class IHomesteadCRMPopup : public virtual IHomesteadProgressPopup {};
class IHomesteadLastChancePopup : public virtual IHomesteadProgressPopup {};
class IHomesteadTeaserPopup : public virtual IHomesteadCountdownPopup {};
class IHomesteadIntroPopup : public virtual hud::IPopup {};

// A popup whose clock runs down while it is open.
template <class TPopup>
class HomesteadCountdownPopupController : public hud::PopupController<TPopup> {
public:
    HomesteadCountdownPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                      std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                      std::shared_ptr<TPopup> popup, std::shared_ptr<IHomesteadService> service,
                                      std::shared_ptr<core::ITimerService> timer)
        : Base(std::move(audio), std::move(analytics), std::move(popup)),
          _service(std::move(service)),
          _timer(std::move(timer)) {}

protected:
    using Base = hud::PopupController<TPopup>;

    virtual TimeSpan TimeLeft() const = 0;

    void OnStart() override {
        Base::OnStart();
        ShowTimeLeft();
        _timer->OnUpdate.Add(this, &HomesteadCountdownPopupController::ShowTimeLeft);
    }
    void OnStop() override {
        _timer->OnUpdate.RemoveAll(this);
        _service->CampaignStateChanged.RemoveAll(this);
        Base::OnStop();
    }

    // For a clock that runs to the quest's end: the popup goes, not submitted, when the quest no longer runs, so that
    // the ending's own popups are not left behind it.
    void CloseWhenTheQuestEnds() {
        _service->CampaignStateChanged.Add(this, [this](liveops::CampaignState state) {
            if (state != liveops::CampaignState::InProgress) {
                this->Complete(hud::PopupControllerResult(false));
            }
        });
    }

    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<core::ITimerService> _timer;

private:
    void ShowTimeLeft() { this->Popup->SetTimer(std::max(TimeLeft(), TimeSpan())); }
};

// Presents the running quest. When none runs, it ends at once, not submitted.
class HomesteadCRMPopupController final : public HomesteadCountdownPopupController<IHomesteadCRMPopup> {
public:
    using HomesteadCountdownPopupController::HomesteadCountdownPopupController;

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadCrm; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::IntroPopup; }
    std::string PopupCloseSound() const override { return {}; }
    TimeSpan TimeLeft() const override { return TimeSpan::FromSeconds(_service->SecondsLeft()); }
    void OnStart() override;
    void OnStop() override;

    bool _isShown = false;
};

// Counts down to the start of the quest.
class HomesteadTeaserPopupController final : public HomesteadCountdownPopupController<IHomesteadTeaserPopup> {
public:
    using HomesteadCountdownPopupController::HomesteadCountdownPopupController;

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadTeaserPopup; }
    TimeSpan TimeLeft() const override { return _startDate - DateTime::Now(); }
    void OnStart() override;

    DateTime _startDate;
};

// Counts down to its end.
class HomesteadLastChancePopupController final : public HomesteadCountdownPopupController<IHomesteadLastChancePopup> {
public:
    using HomesteadCountdownPopupController::HomesteadCountdownPopupController;

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadLastChancePopup; }
    TimeSpan TimeLeft() const override { return _endDate - DateTime::Now(); }
    void OnStart() override;

    DateTime _endDate;
};

// Says how the mode is played, while a quest runs.
class HomesteadIntroPopupController final : public hud::PopupController<IHomesteadIntroPopup> {
public:
    HomesteadIntroPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                  std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                  std::shared_ptr<IHomesteadIntroPopup> popup,
                                  std::shared_ptr<IHomesteadService> service)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)), _service(std::move(service)) {}

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadIntro; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::IntroPopup; }
    std::string PopupCloseSound() const override { return {}; }
    void OnStart() override;

    const std::shared_ptr<IHomesteadService> _service;
};

// Greets the player at launch with the popup that suits the date, and answers whether to enter the mode. A quest that
// the player has already answered in this launch is not presented again.
class HomesteadStartGamePopupController final : public frame::ControllerWithResultBase<frame::BoolControllerResult> {
public:
    HomesteadStartGamePopupController(std::shared_ptr<IHomesteadService> service,
                                      std::shared_ptr<progress::IStarsModel> stars,
                                      std::shared_ptr<const HomesteadPopupsSettings> settings)
        : _service(std::move(service)), _stars(std::move(stars)), _settings(std::move(settings)) {}

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    bool IsTeaserDue() const;
    bool IsLastChance() const;

    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<progress::IStarsModel> _stars;
    const std::shared_ptr<const HomesteadPopupsSettings> _settings;
};

}  // namespace brim::homestead

/*
 * Declares the contracts between the entry views and their controllers, and the controllers
 * themselves. A shared base handles the countdown, the click and the hiding at the quest's end
 * through the common view contract. The banner adds just its breadcrumb, while the widget also
 * follows the token balance.
 */
#pragma once

#include "core/timer_service.h"
#include "frame/controllers/controller.h"
#include "frame/view.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/audio/audio_manager.h"

namespace brim::homestead {

// Inherited virtually here and below, so a view class that reaches this contract by two paths has
// one Clicked event, the same one the controller subscribes to.
class IHomesteadEntryView : public virtual frame::IView {
public:
    virtual void SetRemainTime(TimeSpan time) = 0;

    Event<> Clicked;
};

class IHomesteadBanner : public virtual IHomesteadEntryView {};

class IHomesteadWidget : public virtual IHomesteadEntryView {
public:
    // The amount is the whole balance, not the change.
    virtual void SetCurrencyAmount(double amount) = 0;
    // Called just for gains, with the difference, after SetCurrencyAmount has been given the new
    // balance.
    virtual void ShowAddedCoins(double addedCoinsAmount) = 0;
};

// A way from the main game into the mode. It shows if the quest runs as its screen opens, and until the quest ends.
// The first to show presents the quest.
class HomesteadEntryController : public frame::ControllerBase {
protected:
    HomesteadEntryController(std::shared_ptr<IHomesteadService> service, std::shared_ptr<IHomesteadEntryView> view,
                             std::shared_ptr<core::ITimerService> timer, std::shared_ptr<hud::IAudioManager> audio)
        : _service(std::move(service)), _view(std::move(view)), _timer(std::move(timer)), _audio(std::move(audio)) {}

    virtual std::string ClickBreadcrumb() const = 0;
    void OnStart() override;
    void OnStop() override;

    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadEntryView> _view;
    const std::shared_ptr<core::ITimerService> _timer;
    const std::shared_ptr<hud::IAudioManager> _audio;

private:
    Task<> PresentQuestOnce();
    // Runs once at the start and again on each timer update until Hide unsubscribes it.
    void ShowTimeLeft() { _view->SetRemainTime(TimeSpan::FromSeconds(_service->SecondsLeft())); }
    void OnCampaignStateChanged(liveops::CampaignState state);
    void Hide();
    void OnClicked();
};

// On the maps overview.
class HomesteadBannerController final : public HomesteadEntryController {
public:
    HomesteadBannerController(std::shared_ptr<IHomesteadService> service, std::shared_ptr<IHomesteadBanner> banner,
                              std::shared_ptr<core::ITimerService> timer, std::shared_ptr<hud::IAudioManager> audio)
        : HomesteadEntryController(std::move(service), std::move(banner), std::move(timer), std::move(audio)) {}

private:
    std::string ClickBreadcrumb() const override { return "[Quillet] Home Stead Banner was clicked."; }
};

// On the map and the tile screen, where it also shows the tokens coming in.
class HomesteadWidgetController final : public HomesteadEntryController {
public:
    // The widget is copied into the base and moved into _widget afterwards, since bases are
    // initialised before members; moving it into the base would leave _widget empty.
    HomesteadWidgetController(std::shared_ptr<IHomesteadService> service, std::shared_ptr<IHomesteadWidget> widget,
                              std::shared_ptr<IHomesteadCurrencyModel> tokens,
                              std::shared_ptr<core::ITimerService> timer, std::shared_ptr<hud::IAudioManager> audio)
        : HomesteadEntryController(std::move(service), widget, std::move(timer), std::move(audio)),
          _widget(std::move(widget)),
          _tokens(std::move(tokens)) {}

private:
    std::string ClickBreadcrumb() const override {
        return fmt::format("[Quillet] {0} widget was clicked", _service->Id());
    }
    void OnStart() override;
    void AddEventHandlers() override { _tokens->Changed.Add(this, &HomesteadWidgetController::OnBalanceChanged); }
    void RemoveEventHandlers() override { _tokens->Changed.RemoveAll(this); }
    void OnBalanceChanged();

    const std::shared_ptr<IHomesteadWidget> _widget;
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    // The balance last shown, from which OnBalanceChanged works out the gain. OnStart sets it to
    // the current balance, so that tokens already held aren't announced as new.
    double _prevAmount = 0;
};

}  // namespace brim::homestead

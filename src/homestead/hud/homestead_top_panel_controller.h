/*
 * Keeps the Homestead top panel in step with the token model and the quest's clock while the
 * controller runs. It stores no amount or time of its own: the two Show methods read the current
 * value from the model or the service and push it into a view. A handler therefore needs only to
 * know that something changed, not by how much. Starting shows the panel and stopping hides it.
 */
#pragma once

#include "core/timer_service.h"
#include "frame/controllers/controller.h"
#include "homestead/hud/homestead_top_panel_contract.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/gifts/bonus_claims.h"

namespace brim::homestead {

// Shows the way back, the time left and the tokens, for as long as the screen that started it runs.
class HomesteadTopPanelController final : public frame::ControllerBase {
public:
    HomesteadTopPanelController(std::shared_ptr<IHomesteadCurrencyModel> tokens,
                                std::shared_ptr<IHomesteadTopPanelView> panel,
                                std::shared_ptr<IHomesteadBackButtonView> backButton,
                                std::shared_ptr<IHomesteadCurrencyView> counter,
                                std::shared_ptr<IHomesteadLogoView> logo, std::shared_ptr<IHomesteadService> service,
                                std::shared_ptr<core::ITimerService> timer,
                                std::shared_ptr<hud::LatePayments> latePayments)
        : _tokens(std::move(tokens)),
          _panel(std::move(panel)),
          _backButton(std::move(backButton)),
          _counter(std::move(counter)),
          _logo(std::move(logo)),
          _service(std::move(service)),
          _timer(std::move(timer)),
          _latePayments(std::move(latePayments)) {}

protected:
    void OnStart() override;
    // Hides the panel only; the subscriptions are dropped in RemoveEventHandlers.
    void OnStop() override { _panel->SetActive(false); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    // Sets the whole amount instead of adding a difference, so two calls for one payment still
    // show the right number.
    void ShowBalance() { _counter->SetAmount(_tokens->Amount()); }
    // The service counts in seconds: 90 left reach the logo as a span of a minute and a half.
    void ShowTimeLeft() { _logo->SetRemainTime(TimeSpan::FromSeconds(_service->SecondsLeft())); }

    // Shared ownership keeps the views and models alive as long as this controller, whose handlers
    // use them.
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<IHomesteadTopPanelView> _panel;
    const std::shared_ptr<IHomesteadBackButtonView> _backButton;
    const std::shared_ptr<IHomesteadCurrencyView> _counter;
    const std::shared_ptr<IHomesteadLogoView> _logo;
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<core::ITimerService> _timer;
    const std::shared_ptr<hud::LatePayments> _latePayments;
};

}  // namespace brim::homestead

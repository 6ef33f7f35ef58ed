/*
 * Gives the one-time token gift when the tile is built up to just under its top layer. OnStart
 * finishes at once if no gift is due; otherwise HandleEvent watches layout changes and starts
 * GiveGift. That credits the tokens, reports them, shows the popup, and completes after the
 * flight.
 */
#include "homestead/hud/tokens_intro_controller.h"

#include "core/map_data.h"
#include "homestead/hud/hold_screen.h"
#include "tiles/builder/tile_events.h"

namespace brim::homestead {

void HomesteadTokensIntroController::OnStart() {
    if (_service->TokensIntroWasShown() || _service->IsTutorialCompleted()) {
        Complete();
    }
}

bool HomesteadTokensIntroController::HandleEvent(const frame::ControllerEvent& event) {
    if (!Result().IsPending()) {
        return true;
    }
    const auto* layout = event.As<tiles::TileLayoutChangedEvent>();
    // A tile with a Height of 5 gives the gift when LayoutHeight becomes 4.
    if (layout && layout->LayoutHeight == _tile->Data()->Height - 1 && !_service->TokensIntroWasShown()) {
        FailOnError(GiveGift());
    }
    return layout != nullptr;
}

Task<> HomesteadTokensIntroController::GiveGift() {
    constexpr auto kTrigger = HomesteadCurrencyTrigger::CurrencyIntro;
    // Set before the first co_await, so a layout change that arrives while the popup is open can't
    // give a second gift.
    _service->SetTokensIntroWasShown(true);
    const int amount = _economy->GetRewardBy(kTrigger) + _service->HomesteadIntroHiddenCoins();
    Credit({{progress::BrimfieldRewardTypes::HomesteadCurrency, amount}});
    _analytics->SendHomesteadCoinsReceivedEvent({.TriggeredBy = std::string(NameOf(kTrigger)),
                                                 .HomesteadTokensReceived = static_cast<double>(amount),
                                                 .CampaignTimer = static_cast<double>(_service->SecondsLeft()),
                                                 .HomesteadTokensBalance = _tokens->Amount()});

    const auto claim = co_await CreateAndAddController<HomesteadTokensIntroPopupController>(amount);
    // The tokens are credited by now, so stopping here loses just the flight and the completion.
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await HoldScreen(_screenBlocker, FlyFrom(claim.Result().Point.Point));
    Complete();
}

}  // namespace brim::homestead

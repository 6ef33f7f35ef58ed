/*
 * Pays out one grant of tokens. Run asks the economy for the amount, then either credits and flies
 * it or adds it to the intro's hidden coins. CreditAndFly starts the flight's controller, waits
 * for the optional step, launches the flight and refreshes the balance last. Analytics follow
 * either way while the quest runs, and Complete ends the controller.
 */
#include "homestead/hud/add_homestead_currency_controller.h"

#include "engine/async/cancellation.h"
#include "engine/time/timer.h"
#include "hud/rewardflight/reward_controllers.h"

namespace brim::homestead {

Task<> AddHomesteadCurrencyController::Run() {
    const int amount = _economy->GetRewardBy(_grant.Trigger);
    _audio->PlaySound(HomesteadAudioMap::FlyingCoin);
    if (_service->WasShown()) {
        co_await CreditAndFly(amount);
    } else {
        _service->SetHomesteadIntroHiddenCoins(_service->HomesteadIntroHiddenCoins() + amount);
    }
    // Asked again because the quest may have run out while the flight was awaited.
    if (_service->InProgress()) {
        _analytics->SendHomesteadCoinsReceivedEvent({.TriggeredBy = std::string(NameOf(_grant.Trigger)),
                                                     .HomesteadTokensReceived = static_cast<double>(amount),
                                                     .CampaignTimer = static_cast<double>(_service->SecondsLeft()),
                                                     .HomesteadTokensBalance = _tokens->Amount()});
    }
    Complete();
}

Task<> AddHomesteadCurrencyController::CreditAndFly(int amount) {
    constexpr auto kTokens = progress::BrimfieldRewardTypes::HomesteadCurrency;
    // Started but not yet awaited, so that BeforeFlight can run between this start and the launch.
    const auto flight = CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(amount, kTokens));
    if (_grant.BeforeFlight) {
        co_await _grant.BeforeFlight();
        ThrowIfStopRequested(StopToken());
    }
    DispatchDivingEvent(hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(Vec3(0), kTokens)));
    co_await flight;
    ThrowIfStopRequested(StopToken());

    // The tokens were credited in silence; only now do the balance's listeners hear of them.
    _tokens->UpdateAmount(_tokens->Amount(), true);
    co_await WithCancellation(NextFrame(), StopToken());
}

}  // namespace brim::homestead

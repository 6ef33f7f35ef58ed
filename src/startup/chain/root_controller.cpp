/*
 * Takes the game from launch to the loop of scenes. The app observer and the audio start first,
 * and then a fixed sequence is awaited: early services, popups, login, player data with the base
 * scene, game services, session. Only if no stop came does the loop start, the loader scene go and
 * the takeover begin to watch.
 */
#include "startup/chain/root_controller.h"

#include <fmt/format.h>

#include "core/failure_notice.h"
#include "core/scene_index.h"
#include "engine/core/scope_guard.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_format.h"
#include "frame/app/app_observer_controller.h"
#include "hud/audio/audio_initialize_controller.h"
#include "hud/popups/terms_popup_controller.h"
#include "hud/popups/update_popup_controller.h"
#include "hud/views/loading_screen_contract.h"
#include "net/account/game_session.h"
#include "net/rpc/communication_pause.h"
#include "services/notifications/gdpr_black_list_service.h"
#include "startup/chain/auth_controller.h"
#include "startup/chain/initialize_controllers.h"
#include "startup/chain/load_controllers.h"
#include "startup/chain/root_game_controller.h"
#include "startup/chain/server_copy_takeover.h"
#include "startup/chain/start_session_controller.h"

namespace brim::startup {

void RootController::OnStart() {
    InitializeAppObserver();
    CreateAndStart<hud::AudioInitializeController>();  // Before the first note; each lobby does it again.
    StartUp();
}

void RootController::InitializeAppObserver() {
    CreateAndStart<frame::AppObserverController>();
}

Task<> RootController::StartUp() {
    // OnStart does not wait for this task, so a failure of the sequence has to be caught and
    // reported here.
    try {
        co_await RunSequence();
        if (!StopToken().stop_requested()) {
            CreateAndStart<RootGameController>();
            UnloadLoaderScene();
            _takeover->Watch();
        }
    } catch (...) {
        core::ReportStartUpFailure(Logger, "The game could not start", std::current_exception());
    }
}

// Once this controller has stopped, no further child is made: each of these waits ends at once.
Task<> RootController::RunSequence() {
    // Hides the overlay however the sequence ends, by an exception too.
    const ScopeGuard uncover([this] { _loadingScreen->SetActive(false); });
    // Lives as long as the sequence, so that its steps share one allowance of 12 seconds and do
    // not get 12 each.
    const net::ServerAllowance allowance(_pause, kServerAllowance);
    _loadingScreen->SetActive(true);
    co_await CreateAndAddController<InitializeController>(StopToken());

    _loadingScreen->SetActive(false);
    co_await ShowPopups();

    _loadingScreen->SetActive(true);
    co_await LogIn();
    // Has to come before the load, which may put the server's copy in the record's place: Watch
    // later compares the two.
    _takeover->NoteLaunchRecord();
    co_await CreateAndAddController<LoadController>();

    // Loading the base scene has begun to fade the overlay, but there is nothing to see behind it yet.
    _loadingScreen->SetActive(true);
    co_await CreateAndAddController<InitializeGameServiceController>(StopToken());
    co_await CreateAndAddController<StartSessionController>();
}

Task<> RootController::ShowPopups() {
    // The time that the player takes to read the terms is not the server's.
    _pause->HoldAllowance();
    const auto terms = co_await CreateAndAddController<hud::TermsPopupController>();
    _pause->ResumeAllowance();
    // The result is read only from a completed popup. Without acceptance the update popup is
    // skipped, but the sequence still goes on to the login.
    if (terms.IsCompleted() && terms.Result().Value) {
        _session->SetTermsAccepted();
        co_await CreateAndAddController<hud::UpdatePopupController>();
    }
}

Task<> RootController::LogIn() {
    const auto auth = co_await CreateAndAddController<AuthController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Marks the attempt and not its success: a refused login gets here too, and the launch goes
    // on.
    _session->SetStartUpLoginTried();
    Logger.Info(fmt::format("auth result: completed {0}, success {1}", ToText(auth.IsCompleted()),
                            ToText(auth.IsCompleted() && auth.Result().Success)));
    co_await _blackList->CheckNotificationsBlackList();
}

void RootController::UnloadLoaderScene() {
    Scenes::UnloadAsync(core::SceneIndex::Loader);
}

}  // namespace brim::startup

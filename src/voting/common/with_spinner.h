#pragma once

#include "engine/async/task.h"
#include "engine/core/scope_guard.h"
#include "hud/views/spinner_screen_view.h"
#include "net/rpc/communication_pause.h"

namespace brim::voting {

// Covers the screen with the spinner until the call that it makes has ended, however it ends. The server's calls that
// are made meanwhile keep the player for no more than one time-out, all together.
template <class MakeCall>
auto WithSpinner(std::shared_ptr<hud::ISpinnerScreenView> spinner, std::shared_ptr<net::CommunicationPause> pause,
                 MakeCall makeCall) -> decltype(makeCall()) {
    spinner->SetActive(true);
    const ScopeGuard uncover([&spinner] { spinner->SetActive(false); });
    const net::ServerAllowance allowance(std::move(pause), net::CommunicationPause::kScreenAllowance);
    co_return co_await makeCall();
}

}  // namespace brim::voting

#pragma once

#include "engine/async/task.h"
#include "engine/core/scope_guard.h"
#include "hud/views/spinner_screen_view.h"

namespace brim::voting {

// Covers the screen with the spinner until a call has ended, however it ends.
template <class T>
Task<T> WithSpinner(std::shared_ptr<hud::ISpinnerScreenView> spinner, Task<T> call) {
    spinner->SetActive(true);
    const ScopeGuard uncover([&spinner] { spinner->SetActive(false); });
    co_return co_await call;
}

}  // namespace brim::voting

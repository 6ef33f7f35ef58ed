/*
 * Blocks before waiting and unblocks from a scope guard, so a throwing task also lifts it.
 */
#include "homestead/hud/hold_screen.h"

#include "engine/core/scope_guard.h"

namespace brim::homestead {

Task<> HoldScreen(std::shared_ptr<lobby::IScreenBlocker> blocker, Task<> until) {
    blocker->BlockScreen();
    const ScopeGuard lifted([&blocker] { blocker->SetBlockerOff(); });
    co_await until;
}

}  // namespace brim::homestead

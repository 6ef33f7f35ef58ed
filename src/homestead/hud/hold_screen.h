#pragma once

#include "engine/async/task.h"
#include "lobby/tutorial/screen_blocker_contract.h"

namespace brim::homestead {

// Takes the player's presses until the task ends, however it does.
Task<> HoldScreen(std::shared_ptr<lobby::IScreenBlocker> blocker, Task<> until);

}  // namespace brim::homestead

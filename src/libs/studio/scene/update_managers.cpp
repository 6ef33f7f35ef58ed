#include "libs/studio/scene/update_managers.h"

#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {

// What is posted late in one frame runs at the start of the next.
void PreUpdateManager::RaiseSoon() {
    main_thread::Post([self = Shared(this)] {
        const int now = game_clock::FrameCount();
        if (self->IsActiveAndEnabled() && std::exchange(self->_raisedInFrame, now) != now) {
            console::Guarded(self->OnPreUpdate);
        }
    });
}

void UpdateManager::InternalInit() {
    Owner().GetOrAdd<PreUpdateManager>()->OnPreUpdate.Add(this, &UpdateManager::OnPreUpdateCalled);
}

void UpdateManager::OnPreUpdateCalled() {
    frame::SafeInvoke(OnPreUpdate);
}

}  // namespace brim::libs

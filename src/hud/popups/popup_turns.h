#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/core/per_run.h"

namespace brim::hud {

// The popups that open by themselves, as a map is entered or a tile is left, take turns on the screen: each waits
// until the one before it has closed. A popup that the player opens from another one takes no turn, as it is meant
// to stand over it.
class PopupTurns {
public:
    // A place in the line, then the screen. It is given up when dropped or when its owner is stopped; a waiter that
    // is stopped is let go at once, to see its stop.
    class Turn {
    public:
        explicit Turn(std::stop_token owner);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { Leave(); }

        // Goes on from the main-thread queue once every turn taken before has ended.
        Task<> Ready() const { return _ready.GetTask(); }

    private:
        friend class PopupTurns;
        void Leave();

        TaskCompletionSource<> _ready{Resume::Queued};
        bool _left = false;
        std::optional<std::stop_callback<std::function<void()>>> _onStop;
    };

    static PopupTurns& Current() { return engine::PerRun<PopupTurns>(); }

    bool IsHeld() const { return _holder != nullptr; }
    bool HasWaiting() const { return !_waiting.empty(); }

private:
    void Join(Turn& turn);
    void Leave(Turn& turn);

    Turn* _holder = nullptr;
    std::deque<Turn*> _waiting;
};

}  // namespace brim::hud

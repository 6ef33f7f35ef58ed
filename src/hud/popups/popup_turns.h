#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/core/per_run.h"

namespace brim::hud {

class ILoadingScreenView;

// The popups that open by themselves, as a map is entered or a tile is left, take turns on the screen: each waits
// until the one before it has closed. A popup that the player opens from another one takes no turn, as it is meant
// to stand over it.
class PopupTurns {
public:
    // A place in the line, then the screen. It is given up when dropped or when its owner is stopped; a waiter that
    // is stopped is let go at once, to see its stop.
    class Turn {
    public:
        explicit Turn(std::stop_token owner) : Turn(std::move(owner), false) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { Leave(); }

        // Goes on from the main-thread queue once every turn taken before has ended.
        Task<> Ready() const { return _ready.GetTask(); }

    private:
        friend class PopupTurns;
        Turn(std::stop_token owner, bool isLookout);
        void Leave();

        TaskCompletionSource<> _ready{Resume::Queued};
        bool _left = false;
        // Taken only to see whether the screen is quiet: the others that look need not wait for it.
        bool _isLookout = false;
        std::optional<std::stop_callback<std::function<void()>>> _onStop;
    };

    static PopupTurns& Current() { return engine::PerRun<PopupTurns>(); }

    // Goes on once no popup holds the screen or waits for it, a frame after the last one has closed, so that the
    // popups that come in behind another one are waited for too. It takes a turn of its own while it looks.
    static Task<> Quiet(std::stop_token owner);

    bool IsHeld() const { return _holder != nullptr; }
    // Whether a popup waits for the screen.
    bool HasWaiting() const;

private:
    void Join(Turn& turn);
    void Leave(Turn& turn);

    Turn* _holder = nullptr;
    std::deque<Turn*> _waiting;
};

// Goes on once the loading overlay has faded out, at once when it is not there, or when the owner is stopped: a popup
// that opens by itself as a screen comes in waits for it, rather than show through its fade.
Task<> Uncovered(const ILoadingScreenView& overlay, std::stop_token owner);

}  // namespace brim::hud

/*
 * Keeps a first-come line of turns, of which one holds the screen. A turn joins as it is made and
 * leaves when it is destroyed or its owner is stopped; when the holder leaves, the screen passes
 * to the front waiter. Quiet goes through the same line to find out when no popup is left in it.
 */
#include "hud/popups/popup_turns.h"

#include <algorithm>

#include "engine/time/timer.h"
#include "hud/views/loading_screen_contract.h"

namespace brim::hud {

PopupTurns::Turn::Turn(std::stop_token owner, bool isLookout) : _isLookout(isLookout) {
    Current().Join(*this);
    // Must come after Join: if the stop has already been requested, the callback runs right here,
    // and Leave has to find the turn in the line.
    _onStop.emplace(std::move(owner), [this] { Leave(); });
}

void PopupTurns::Turn::Leave() {
    if (!std::exchange(_left, true)) {
        Current().Leave(*this);
    }
}

Task<> PopupTurns::Quiet(std::stop_token owner) {
    for (;;) {
        co_await engine::NextFrame();
        if (owner.stop_requested()) {
            co_return;
        }
        const Turn turn(owner, true);
        co_await turn.Ready();
        if (owner.stop_requested()) {
            co_return;
        }
        // Held meanwhile, so that one that comes in now is seen waiting.
        co_await engine::NextFrame();
        // If a popup waits, the end of this pass drops the turn and so hands it the screen; the
        // next pass joins behind it.
        if (owner.stop_requested() || !Current().HasWaiting()) {
            co_return;
        }
    }
}

bool PopupTurns::HasWaiting() const {
    // Lookouts do not count, or two calls of Quiet could keep each other looping with no popup in
    // the line.
    return std::ranges::any_of(_waiting, [](const Turn* turn) { return !turn->_isLookout; });
}

void PopupTurns::Join(Turn& turn) {
    if (_holder) {
        _waiting.push_back(&turn);
    } else {
        _holder = &turn;
        turn._ready.TrySetResult();
    }
}

void PopupTurns::Leave(Turn& turn) {
    if (_holder != &turn) {
        std::erase(_waiting, &turn);
        // Lets a stopped waiter go on although it never held the screen, so whoever awaits Ready
        // has to look at the stop token afterwards.
        turn._ready.TrySetResult();
        return;
    }
    _holder = nullptr;
    if (!_waiting.empty()) {
        _holder = _waiting.front();
        _waiting.pop_front();
        _holder->_ready.TrySetResult();
    }
}

Task<> Uncovered(const ILoadingScreenView& overlay, std::stop_token owner) {
    while (overlay.IsCovering() && !owner.stop_requested()) {
        co_await engine::NextFrame();
    }
}

}  // namespace brim::hud

#include "hud/popups/popup_turns.h"

#include <algorithm>

namespace brim::hud {

PopupTurns::Turn::Turn(std::stop_token owner) {
    Current().Join(*this);
    _onStop.emplace(std::move(owner), [this] { Leave(); });
}

void PopupTurns::Turn::Leave() {
    if (!std::exchange(_left, true)) {
        Current().Leave(*this);
    }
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

}  // namespace brim::hud

#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/time/clock.h"
#include "localserver/http_exchange.h"

namespace brim::test {

// Makes a local server answer each request only after that long by the game's clock, while it is slow: a server that
// answers every call, each just within its time-out. Requests still waiting go on when it is destroyed.
//
//     SlowServer slow(TimeSpan::FromSeconds(9));
//     Server.emplace(localserver::LocalServer::Options{..., .Witness = slow.Witness()});
class SlowServer {
public:
    explicit SlowServer(TimeSpan delay, bool isSlow = true) : _delay(delay) { _state->IsSlow = isSlow; }
    ~SlowServer() { _state->IsSlow = false; }
    SlowServer(const SlowServer&) = delete;
    SlowServer& operator=(const SlowServer&) = delete;

    void SetSlow(bool isSlow) { _state->IsSlow = isSlow; }

    std::function<void(const localserver::Request&)> Witness() const {
        return [state = _state, delay = _delay](const localserver::Request&) {
            const auto answer = game_clock::RealTime() + delay;
            while (state->IsSlow && game_clock::RealTime() < answer) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
    }

private:
    struct State {
        std::atomic<bool> IsSlow = false;
    };

    const TimeSpan _delay;
    const std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace brim::test

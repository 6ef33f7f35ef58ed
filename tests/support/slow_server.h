#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/time/clock.h"
#include "localserver/http_exchange.h"
#include "localserver/http_listener.h"
#include "support/connections.h"

namespace brim::test {

// Makes a local server answer each request only after that long by the game's clock, while it is slow: a server that
// answers every call, each just within its time-out. Requests still waiting go on when it is destroyed.
//
// The game's clock moves by hand, so a test must not move it while a request is still on its way to the server, or a
// loaded machine would time the request out before the server saw it. `Held` tells the test's steps how many of the
// game's workers are waiting on the server's answer, and so may stay busy while the clock moves:
//
//     SlowServer slow(TimeSpan::FromSeconds(9));
//     Server.emplace(localserver::LocalServer::Options{..., .Witness = slow.Witness()});
//     HeldWorkers = slow.Held();
class SlowServer {
public:
    explicit SlowServer(TimeSpan delay, bool isSlow = true) : _delay(delay) { _state->IsSlow = isSlow; }
    ~SlowServer() { _state->IsSlow = false; }
    SlowServer(const SlowServer&) = delete;
    SlowServer& operator=(const SlowServer&) = delete;

    void SetSlow(bool isSlow) { _state->IsSlow = isSlow; }

    std::function<void(const localserver::Request&)> Witness() const {
        return [state = _state, delay = _delay](const localserver::Request& request) {
            const Hold hold{game_clock::RealTime(), game_clock::RealTime() + delay, ServerEndOf(request.SenderPort)};
            state->Take(hold);
            while (state->IsSlow && hold.IsOn(game_clock::RealTime())) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            state->LetGo(hold);
        };
    }

    // A request whose time has come is no longer held: the clock waits for its answer. Nor is one whose sender has
    // given up on it, while the server goes on with it: the clock waits for that worker to finish. Once every thread of
    // the server is taken, the requests that come meanwhile wait their turn on the clock too.
    std::function<std::size_t()> Held() const {
        return [state = _state] {
            const std::scoped_lock lock(state->Mutex);
            if (!state->IsSlow || state->Holds.empty()) {
                return std::size_t{0};
            }
            const auto now = game_clock::RealTime();
            auto held = static_cast<std::size_t>(std::ranges::count_if(state->Holds, [now](const Hold& hold) {
                return hold.IsOn(now) && (hold.Connection < 0 || IsWaitedOn(hold.Connection));
            }));
            if (state->Holds.size() >= localserver::HttpListener::kThreads) {
                const auto isHeld = [state](int connection) {
                    return std::ranges::count(state->Holds, connection, &Hold::Connection) > 0;
                };
                for (const int waiting : ConnectionsTo(state->Port)) {
                    held += !isHeld(waiting) && IsWaitedOn(waiting) ? 1 : 0;
                }
            }
            return held;
        };
    }

private:
    struct Hold {
        TimeSpan Since;
        TimeSpan Until;
        int Connection = -1;  // The server's end of it.

        // The clock starts again with each launch, which a real server would not wait for.
        bool IsOn(TimeSpan now) const { return Since <= now && now < Until; }
        bool operator==(const Hold&) const = default;
    };

    struct State {
        std::atomic<bool> IsSlow = false;
        std::mutex Mutex;
        std::vector<Hold> Holds;

        int Port = -1;  // The server's.

        void Take(Hold hold) {
            const std::scoped_lock lock(Mutex);
            Holds.push_back(hold);
            if (const int port = connections::LocalPort(hold.Connection); port >= 0) {
                Port = port;
            }
        }
        void LetGo(Hold hold) {
            const std::scoped_lock lock(Mutex);
            Holds.erase(std::ranges::find(Holds, hold));
        }
    };

    const TimeSpan _delay;
    const std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace brim::test

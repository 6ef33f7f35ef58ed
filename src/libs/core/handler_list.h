#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace brim::libs {

// The subscribers of an event that, unlike the engine's, any thread may join, leave and raise: each change swaps in a
// new list. A handler is known by its pointer, and may be listed more than once.
template <class TSignature>
class HandlerList {
public:
    using Handler = std::shared_ptr<const std::function<TSignature>>;

    // Gives what Unsubscribe takes.
    Handler Subscribe(std::function<TSignature> function) {
        return Subscribe(std::make_shared<const std::function<TSignature>>(std::move(function)));
    }

    Handler Subscribe(Handler handler) {
        Change([&](List& list) { list.push_back(handler); });
        return handler;
    }

    // Takes off the handler's latest subscription, if it has one.
    void Unsubscribe(const Handler& handler) {
        Change([&](List& list) {
            if (const auto last = std::find(list.rbegin(), list.rend(), handler); last != list.rend()) {
                list.erase(std::next(last).base());
            }
        });
    }

    std::vector<Handler> Snapshot() const { return *_list.load(); }

    void operator()(const auto&... args) const {
        for (const auto& handler : Snapshot()) {
            (*handler)(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    void Change(const auto& edit) {
        auto seen = _list.load();
        std::shared_ptr<List> changed;
        do {
            changed = std::make_shared<List>(*seen);
            edit(*changed);
        } while (!_list.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
};

}  // namespace brim::libs

/*
 * Keeps an event's subscribers in the order they were added and calls those whose owners live.
 * Subscribers are shared, so a call in progress can outlast their removal from the list.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace brim::engine {

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(_subscribers, [](const auto& each) { return each->Owner.Lock() != nullptr; });
}

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(_subscribers, [owner](const auto& each) { return each->Owner.Watches(owner); });
}

// Takes ownership of `adopted`, at once, so that it is freed if a later step throws.
void EventBase::Append(const Object& owner, HandlerId id, Subscriber* adopted) {
    std::shared_ptr<Subscriber> subscriber(adopted);
    subscriber->Owner = ObjectWatch(owner);
    subscriber->Id = id;
    RemoveAll(nullptr);  // The watch of a dead owner points at nothing.
    _subscribers.push_back(std::move(subscriber));
}

void EventBase::RemoveLast(const Object* owner, HandlerId id) {
    const auto found = std::find_if(_subscribers.rbegin(), _subscribers.rend(),
                                    [&](const auto& each) { return each->Id == id && each->Owner.Watches(owner); });
    if (found != _subscribers.rend()) {
        // The base of a reverse iterator lies one past its element. For a match at index 1,
        // `found.base()` is index 2, and stepping on first gives 1.
        _subscribers.erase(std::next(found).base());
    }
}

void EventBase::Visit(const std::function<void(Subscriber&)>& call, ErrorHandler onError) const {
    // From here on `this` may be gone.
    const auto snapshot = _subscribers;
    // A handler removed during the round is still called if its owner lives; one added waits for
    // the next.
    for (const auto& subscriber : snapshot) {
        // Held through the call, so a shared owner cannot die inside its own handler.
        const auto owner = subscriber->Owner.Lock();
        if (!owner) {
            continue;
        }
        try {
            call(*subscriber);
        } catch (...) {
            if (!onError) {
                throw;
            }
            onError(std::current_exception());
        }
    }
}

}  // namespace brim::engine

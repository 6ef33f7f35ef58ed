#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace brim::engine {

// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasSubscribers() const;
    void RemoveAll(const Object* owner);
    void Clear() { _subscribers.clear(); }

protected:
    // The bytes of a pointer to a member function; zero for a lambda.
    using HandlerId = std::array<std::uintptr_t, 2>;

    struct Subscriber {
        virtual ~Subscriber() = default;
        ObjectWatch Owner;
        HandlerId Id{};
    };
    using ErrorHandler = void (*)(const std::exception_ptr&);

    template <class TMethod>
    static HandlerId IdOf(TMethod method) {
        static_assert(sizeof method == sizeof(HandlerId));
        HandlerId id;
        std::memcpy(id.data(), &method, sizeof id);
        return id;
    }

    void Append(const Object& owner, HandlerId id, Subscriber* adopted);
    void RemoveLast(const Object* owner, HandlerId id);
    void Visit(const std::function<void(Subscriber&)>& call, ErrorHandler onError) const;

private:
    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

// A list of handlers, each belonging to an owner. Raising it calls a snapshot of the list in order and skips
// handlers whose owner has died, so a handler may unsubscribe, drop its owner or destroy the sender.
// A lambda may therefore capture its owner's `this`. Main thread only.
template <class... TArgs>
class Event : public EventBase {
public:
    using Handler = std::function<void(TArgs...)>;

    // The method may ignore the arguments by taking none, and may be a coroutine.
    template <std::derived_from<Object> TOwner, class TMethod>
        requires std::is_member_function_pointer_v<TMethod>
    void Add(TOwner* owner, TMethod method) {
        Append(*owner, IdOf(method), new Typed([owner, method]([[maybe_unused]] TArgs... args) {
            if constexpr (std::is_invocable_v<TMethod, TOwner*, TArgs&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        }));
    }

    // A lambda has no identity: take it off with RemoveAll, or let it die with its owner.
    void Add(const Object* owner, Handler handler) { Append(*owner, {}, new Typed(std::move(handler))); }

    template <class TMethod>
    void Remove(const Object* owner, TMethod method) {
        RemoveLast(owner, IdOf(method));
    }

    // An error in a handler reaches the caller, and the handlers after it are not called.
    void operator()(TArgs... args) const { InvokeEach(nullptr, args...); }

    // Hands each handler's error to `onError` and goes on with the next.
    void InvokeEach(ErrorHandler onError, TArgs... args) const {
        Visit([&](Subscriber& subscriber) { static_cast<Typed&>(subscriber).Call(args...); }, onError);
    }

    // The same, and tells the class of the failing handler's owner too.
    void InvokeEachNamed(void (*onError)(const std::type_info&, const std::exception_ptr&), TArgs... args) const {
        const auto call = [&](Subscriber& subscriber) {
            const auto* owner = subscriber.Owner.Lock().get();
            const auto& ownerType = typeid(*owner);
            try {
                static_cast<Typed&>(subscriber).Call(args...);
            } catch (...) {
                onError(ownerType, std::current_exception());
            }
        };
        Visit(call, nullptr);
    }

private:
    struct Typed : Subscriber {
        explicit Typed(Handler call) : Call(std::move(call)) {}
        Handler Call;
    };
};

}  // namespace brim::engine

#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "net/app_exception.h"

namespace brim::net {

// Idle objects waiting to be used again, oldest first. It has no lock of its own.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factory, int initialCapacity = 0) : _factory(std::move(factory)) {
        for (int made = 0; made < initialCapacity; ++made) {
            Return(_factory());
        }
    }

    T TakeOne() {
        if (_queue.empty()) {
            return _factory();
        }
        T oldest = std::move(_queue.front());
        _queue.pop_front();
        return oldest;
    }

    void Return(T object) {
#ifndef NDEBUG
        // Only a shared pointer can come back twice; equal values are different objects.
        if constexpr (requires { object.use_count(); }) {
            VerifyIfInPool(object);
        }
#endif
        _queue.push_back(std::move(object));
    }

    bool IsEmpty() const { return _queue.empty(); }

    // Disposes the idle objects that have a Dispose. The pool is not used again.
    void Dispose() {
        if constexpr (requires(T object) { object->Dispose(); }) {
            for (auto& object : _queue) {
                object->Dispose();
            }
        }
    }

    void VerifyIfInPool(const T& objectToReturn) const {
        if (std::ranges::find(_queue, objectToReturn) != _queue.end()) {
            throw AppException("Object is already returned to pool");
        }
    }

private:
    std::function<T()> _factory;
    std::deque<T> _queue;
};

}  // namespace brim::net

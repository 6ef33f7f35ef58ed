#pragma once

#include <deque>
#include <functional>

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

    void Return(T object) { _queue.push_back(std::move(object)); }

private:
    std::function<T()> _factory;
    std::deque<T> _queue;
};

}  // namespace brim::net

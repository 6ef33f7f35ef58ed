#pragma once

#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "engine/core/error_details.h"
#include "net/http/object_pool.h"

// Collections that any thread may use.
namespace brim::libs {

// A hash map behind one lock. Whatever it hands out is a copy.
template <class TKey, class TValue, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class ConcurrentDictionary {
public:
    explicit ConcurrentDictionary(std::size_t capacity = 10, THash hash = {}, TEqual comparer = {})
        : _dictionary(capacity, std::move(hash), std::move(comparer)) {}

    std::size_t Count() const {
        const std::scoped_lock lock(_syncRoot);
        return _dictionary.size();
    }
    bool IsEmpty() const { return Count() == 0; }

    std::vector<TKey> Keys() const { return CopyOf<TKey>(std::views::keys); }
    std::vector<TValue> Values() const { return CopyOf<TValue>(std::views::values); }
    auto ToArray() const { return CopyOf<std::pair<TKey, TValue>>(std::views::all); }

    TValue Get(const TKey& key) const {
        const std::scoped_lock lock(_syncRoot);
        const auto found = _dictionary.find(key);
        return found != _dictionary.end() ? found->second
                                          : throw KeyNotFoundException("The key is not in the dictionary.");
    }

    void Set(TKey key, TValue value) {
        const std::scoped_lock lock(_syncRoot);
        _dictionary.insert_or_assign(std::move(key), std::move(value));
    }

    void Clear() {
        const std::scoped_lock lock(_syncRoot);
        _dictionary.clear();
    }

    bool ContainsKey(const TKey& key) const {
        const std::scoped_lock lock(_syncRoot);
        return _dictionary.contains(key);
    }

    bool TryAdd(TKey key, TValue value) {
        const std::scoped_lock lock(_syncRoot);
        return _dictionary.try_emplace(std::move(key), std::move(value)).second;
    }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const std::scoped_lock lock(_syncRoot);
        const auto found = _dictionary.find(key);
        return found != _dictionary.end() ? std::optional(found->second) : std::nullopt;
    }

    std::optional<TValue> TryRemove(const TKey& key) {
        const std::scoped_lock lock(_syncRoot);
        const auto entry = _dictionary.extract(key);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }

private:
    template <class T>
    std::vector<T> CopyOf(auto view) const {
        const std::scoped_lock lock(_syncRoot);
        const auto items = view(_dictionary);
        return {items.begin(), items.end()};
    }

    std::unordered_map<TKey, TValue, THash, TEqual> _dictionary;
    mutable std::mutex _syncRoot;
};

// An append-only list without a lock. A walk is no snapshot: it follows the links as it finds them, and may end before
// a value that is just being added. It keeps its own place alive, so Clear cannot pull the list from under it.
template <class T>
class ConcurrentLinkedList {
    struct Node {
        explicit Node(T value) : Value(std::move(value)) {}

        // Frees the nodes behind it one by one; recursion would overflow the stack on a long list.
        ~Node() {
            for (auto next = Next.exchange(nullptr); next.use_count() == 1;) {
                next = next->Next.exchange(nullptr);
            }
        }

        std::atomic<std::shared_ptr<Node>> Next;
        T Value;
    };

public:
    struct Iterator {
        const T& operator*() const { return At->Value; }
        Iterator& operator++() {
            At = At->Next.load();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

        std::shared_ptr<Node> At;
    };

    void Add(T data) {
        const auto node = std::make_shared<Node>(std::move(data));
        const auto previous = _tail.exchange(node);
        (previous ? previous->Next : _head).store(node);
    }

    void Clear() {
        do {
            _head.store(nullptr);
            _tail.store(nullptr);
        } while (_head.load() || _tail.load());
    }

    Iterator begin() const { return {_head.load()}; }
    Iterator end() const { return {}; }

private:
    std::atomic<std::shared_ptr<Node>> _head;
    std::atomic<std::shared_ptr<Node>> _tail;
};

// An object pool behind a lock. The factory runs outside it.
template <class T>
class ThreadSafeObjectPool {
public:
    ThreadSafeObjectPool(std::function<T()> factory, int initialCapacity)
        : _factory(std::move(factory)), _queue(std::ref(_factory), initialCapacity) {}

    T TakeOne() {
        if (const std::scoped_lock lock(_mutex); !_queue.IsEmpty()) {
            return _queue.TakeOne();
        }
        return _factory();
    }

    void Return(T object) {
        const std::scoped_lock lock(_mutex);
        _queue.Return(std::move(object));
    }

    void Dispose() {
        const std::scoped_lock lock(_mutex);
        _queue.Dispose();
    }

private:
    std::function<T()> _factory;
    net::ObjectPool<T> _queue;
    std::mutex _mutex;
};

}  // namespace brim::libs

/*
 * Small helpers that spare callers a null or lifetime check: a Disposable wraps a procedure,
 * Conditional picks between a factory's object and the shared one that does nothing, and the rest
 * double braces or lock weak references.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace brim::libs {

// Calls its procedure each time that it is disposed.
class Disposable {
public:
    static const std::shared_ptr<const Disposable> NullDisposable;

    explicit Disposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() const { _action(); }

private:
    std::function<void()> _action;
};

inline const std::shared_ptr<const Disposable> Disposable::NullDisposable = std::make_shared<Disposable>([] {});

namespace Using {

inline std::shared_ptr<const Disposable> Conditional(
    bool condition, const std::function<std::shared_ptr<const Disposable>()>& disposableFactory) {
    // The factory runs only when the condition holds; otherwise the caller gets the do-nothing
    // object and can dispose it all the same.
    return condition ? disposableFactory() : Disposable::NullDisposable;
}

}  // namespace Using

namespace Extensions {

// Makes a format string that prints the text.
inline std::string EscapeFormattingBraces(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // "{0}" becomes "{{0}}", which fmt prints as "{0}" again.
        escaped.append(letter == '{' || letter == '}' ? 2 : 1, letter);
    }
    return escaped;
}

}  // namespace Extensions

namespace TypeExtensions {

template <class T>
std::shared_ptr<T> GetUnsafe(const std::weak_ptr<T>& weakReference) {
    // Locked once and then tested, since the target could go between a separate check and the
    // lock.
    auto target = weakReference.lock();
    return target ? target : throw InvalidOperationException("GetUnsafe failed");
}

}  // namespace TypeExtensions
}  // namespace brim::libs

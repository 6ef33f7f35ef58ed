#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/core.h"

namespace brim::engine {

// Base of our own errors: a message, and the error that caused this one, if any.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = {}, std::exception_ptr cause = nullptr);

    const std::exception_ptr& InnerException() const { return _cause; }

private:
    std::exception_ptr _cause;
};

// clang-format off
struct InvalidOperationException : Exception { using Exception::Exception; };
struct NullReferenceException : Exception { using Exception::Exception; };
struct NotSupportedException : Exception { using Exception::Exception; };
struct FormatException : Exception { using Exception::Exception; };
struct TimeoutException : Exception { using Exception::Exception; };
struct IOException : Exception { using Exception::Exception; };
struct ArgumentException : Exception { using Exception::Exception; };
struct ArgumentNullException : ArgumentException { using ArgumentException::ArgumentException; };
struct ArgumentOutOfRangeException : ArgumentException { using ArgumentException::ArgumentException; };
// clang-format on

// What waiting on a cancelled task throws. A task that it escapes from counts as cancelled, not as failed.
struct OperationCanceledException : Exception {
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : Exception(message) {}
};

// The error's own message.
std::string MessageOf(const std::exception_ptr& error);

// Type and message of the error and of each of its causes, for logs.
std::string Describe(const std::exception_ptr& error);

template <class TException>
bool Is(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const TException&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

}  // namespace brim::engine

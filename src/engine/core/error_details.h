#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace brim::engine {

// clang-format off
struct KeyNotFoundException : Exception { using Exception::Exception; };
struct NotImplementedException : Exception { using Exception::Exception; };
// clang-format on

// Several errors as one. The first is its cause.
struct AggregateException : Exception {
    explicit AggregateException(std::vector<std::exception_ptr> errors)
        : Exception("One or more errors occurred.", errors.empty() ? nullptr : errors.front()),
          InnerExceptions(std::move(errors)) {}

    std::vector<std::exception_ptr> InnerExceptions;
};

// An error that knows where it arose.
class IStackTraced {
public:
    virtual ~IStackTraced() = default;
    virtual std::string StackTrace() const = 0;
};

// The caller's stack, one frame a line.
std::string CaptureStackTrace();

// Adds the stack to any error: throw Traced(IOException("disk full")). Few errors are worth what that costs.
template <class TException>
class Traced : public TException, public IStackTraced {
public:
    explicit Traced(TException error) : TException(std::move(error)) {}
    std::string StackTrace() const override { return _stackTrace; }

private:
    std::string _stackTrace = CaptureStackTrace();
};

// All that can be learned of an error, whatever was thrown.
struct ErrorDetails {
    static ErrorDetails Of(const std::exception_ptr& error);

    std::string TypeName;
    std::string Message;
    std::string StackTrace;
    std::exception_ptr Cause;
    std::vector<std::exception_ptr> Aggregated;
};

// A type's name with its namespaces.
std::string QualifiedName(const std::type_info& type);

}  // namespace brim::engine

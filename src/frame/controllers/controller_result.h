#pragma once

#include <optional>
#include <utility>

#include "engine/core/errors.h"

namespace brim::frame {

// Marks what a controller can end with. Results are values; one that has subclasses travels in a shared_ptr.
struct IControllerResult {};

struct UnitControllerResult : IControllerResult {
    static const UnitControllerResult Default;
};
inline const UnitControllerResult UnitControllerResult::Default;

struct BoolControllerResult : IControllerResult {
    explicit BoolControllerResult(bool value) : Value(value) {}

    bool Value;
};

class IOperationResult {
public:
    bool IsCompleted() const { return _completed; }
    bool IsCancelled() const { return !_completed; }

protected:
    constexpr explicit IOperationResult(bool completed) : _completed(completed) {}

private:
    bool _completed;
};

// What a parent gets for an awaited child: completed with the child's result, or cancelled.
template <class T = void>
class OperationResult : public IOperationResult {
public:
    OperationResult() : IOperationResult(false) {}
    explicit OperationResult(T result) : IOperationResult(true), _result(std::move(result)) {}

    const T& Result() const {
        return _result ? *_result : throw InvalidOperationException("Result is undefined in Cancelled result");
    }

private:
    std::optional<T> _result;
};

template <>
class OperationResult<void> : public IOperationResult {
public:
    constexpr explicit OperationResult(bool cancelled) : IOperationResult(!cancelled) {}

    static constexpr OperationResult Cancelled() { return OperationResult(true); }
    static constexpr OperationResult Completed() { return OperationResult(false); }
};

}  // namespace brim::frame

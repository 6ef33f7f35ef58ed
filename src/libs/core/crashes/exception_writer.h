#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/error_details.h"
#include "net/app_exception.h"

namespace brim::libs {

// An error whose trace was captured elsewhere.
class AppStackTraceExcension : public net::AppException, public IStackTraced {
public:
    AppStackTraceExcension(const std::string& message, std::exception_ptr inner, std::string stackTrace)
        : AppException(message, std::move(inner)), _stackTrace(std::move(stackTrace)) {}

    std::string StackTrace() const override { return _stackTrace; }

private:
    std::string _stackTrace;
};

// Lays an error out as text: its type, message and trace, then those of its causes as far as they have a trace.
// An aggregate lists its errors in place of its causes.
class ExceptionWriter {
public:
    virtual ~ExceptionWriter() = default;

    void Write(const std::exception_ptr& error, std::ostream& writer) const;
    std::string Format(const std::exception_ptr& error) const;

protected:
    virtual int InnerExceptionMaxDepth() const { return 5; }
    virtual std::string NoMessage() const { return "No reason"; }
    virtual std::string NoStackTrace() const { return "  at unknown location"; }
    virtual std::string FormatStackTrace(const std::string& stackTrace) const { return stackTrace; }
    virtual std::string FormatMessage(const std::string& message) const { return message; }

private:
    void WriteOne(const ErrorDetails& error, std::ostream& writer) const;
    void WriteInnerExceptions(const ErrorDetails& error, std::ostream& writer) const;
    std::string FormatMessageInternal(const std::string& message) const;
    std::string FormatStackTraceInternal(const std::string& stackTrace) const;
};

}  // namespace brim::libs

#include "libs/core/crashes/exception_writer.h"

#include <sstream>

namespace brim::libs {

void ExceptionWriter::Write(const std::exception_ptr& error, std::ostream& writer) const {
    const auto details = ErrorDetails::Of(error);
    WriteOne(details, writer);
    if (details.Aggregated.empty()) {
        WriteInnerExceptions(details, writer);
    }
    for (std::size_t index = 0; index < details.Aggregated.size(); ++index) {
        const auto inner = ErrorDetails::Of(details.Aggregated[index]);
        writer << "\nAggregated Exception [" << index << "]: ";
        WriteOne(inner, writer);
        WriteInnerExceptions(inner, writer);
    }
}

std::string ExceptionWriter::Format(const std::exception_ptr& error) const {
    std::ostringstream text;
    Write(error, text);
    return std::move(text).str();
}

void ExceptionWriter::WriteOne(const ErrorDetails& error, std::ostream& writer) const {
    writer << error.TypeName << ": " << FormatMessageInternal(error.Message) << '\n';
    writer << FormatStackTraceInternal(error.StackTrace) << '\n';
}

void ExceptionWriter::WriteInnerExceptions(const ErrorDetails& error, std::ostream& writer) const {
    auto cause = error.Cause;
    for (int depth = 0; cause && depth < InnerExceptionMaxDepth(); ++depth) {
        const auto details = ErrorDetails::Of(cause);
        if (details.StackTrace.empty()) {
            break;
        }
        writer << "Caused by: ";
        WriteOne(details, writer);
        cause = details.Cause;
    }
}

std::string ExceptionWriter::FormatMessageInternal(const std::string& message) const {
    return message.empty() ? NoMessage() : FormatMessage(message);
}

std::string ExceptionWriter::FormatStackTraceInternal(const std::string& stackTrace) const {
    return stackTrace.empty() ? NoStackTrace() : FormatStackTrace(stackTrace);
}

}  // namespace brim::libs

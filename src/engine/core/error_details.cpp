/*
 * Turns a caught error of any type into plain details, and records call stacks as text. Of
 * rethrows the error to learn its type, then probes for the optional parts: stack, cause and
 * aggregated errors.
 */
#include "engine/core/error_details.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <execinfo.h>

namespace brim::engine {

std::string CaptureStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The array and its strings are one malloc block, so a single free releases them all. A null
    // result leaves the trace empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Frame 0 is this function itself.
    for (int frame = 1; names && frame < count; ++frame) {
        trace.append(trace.empty() ? "  at " : "\n  at ").append(names[frame]);
    }
    return trace;
}

ErrorDetails ErrorDetails::Of(const std::exception_ptr& error) {
    if (!error) {
        throw ArgumentNullException("error");
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        ErrorDetails details{.TypeName = QualifiedName(typeid(thrown)), .Message = thrown.what()};
        // IStackTraced is unrelated to std::exception, so only a dynamic_cast can cross from one
        // base of the thrown object to the other.
        if (const auto* traced = dynamic_cast<const IStackTraced*>(&thrown)) {
            details.StackTrace = traced->StackTrace();
        }
        if (const auto* own = dynamic_cast<const Exception*>(&thrown)) {
            details.Cause = own->InnerException();
        }
        if (const auto* aggregate = dynamic_cast<const AggregateException*>(&thrown)) {
            details.Aggregated = aggregate->InnerExceptions;
        }
        return details;
    } catch (...) {
        // What is no std::exception has no message to ask for; only its type is known.
        return {.TypeName = QualifiedName(*abi::__cxa_current_exception_type())};
    }
}

std::string QualifiedName(const std::type_info& type) {
    // The demangled name is malloc'ed, hence the free; when demangling fails, the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace brim::engine

/*
 * Turns errors into text for messages and logs. Both functions share one rethrow and differ only
 * in what they make of a std::exception.
 */
#include "engine/core/errors.h"

#include "engine/core/type_name.h"

namespace brim::engine {

Exception::Exception(const std::string& message, std::exception_ptr cause)
    : std::runtime_error(message), _cause(std::move(cause)) {}

namespace {

// Empty for no error, and "unknown error" for one that is no std::exception.
template <class TDescribe>
std::string Inspect(const std::exception_ptr& error, TDescribe describe) {
    try {
        // Rethrowing a null pointer is undefined, so no error is sorted out first.
        if (error) {
            std::rethrow_exception(error);
        }
        return {};
    } catch (const std::exception& e) {
        return describe(e);
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::string MessageOf(const std::exception_ptr& error) {
    return Inspect(error, [](const std::exception& e) -> std::string { return e.what(); });
}

std::string Describe(const std::exception_ptr& error) {
    return Inspect(error, [](const std::exception& e) {
        auto text = SimpleName(typeid(e)) + ": " + e.what();
        // Recurses until an error has no cause or is not one of our own. A cause that is no
        // std::exception ends the chain with "unknown error".
        if (const auto* own = dynamic_cast<const Exception*>(&e); own && own->InnerException()) {
            text += " ---> " + Describe(own->InnerException());
        }
        return text;
    });
}

}  // namespace brim::engine

#include "engine/core/errors.h"

#include "engine/core/type_name.h"

namespace brim::engine {

Exception::Exception(const std::string& message, std::exception_ptr cause)
    : std::runtime_error(message), _cause(std::move(cause)) {}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
        return {};
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
        return {};
    } catch (const std::exception& e) {
        auto text = SimpleName(typeid(e)) + ": " + e.what();
        if (const auto* own = dynamic_cast<const Exception*>(&e); own && own->InnerException()) {
            text += " ---> " + Describe(own->InnerException());
        }
        return text;
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace brim::engine

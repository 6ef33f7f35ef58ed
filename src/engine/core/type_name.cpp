/*
 * Turns the long type names that the compiler gives into short ones, got by demangling or from a
 * function's signature and then cut by Unqualified.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace brim::engine {
namespace {

std::string Unqualified(std::string_view name) {
    // Only the part before the first '<' is searched, so "a::List<b::Item>" gives "List<b::Item>".
    const auto scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace

std::string SimpleName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. On failure it gives null, and the mangled
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Unqualified(name ? name.get() : type.name());
}

std::string TypeId::Name() const {
    // The signature ends in "[T = brim::hud::Popup]".
    const std::string_view signature = *_signature;
    const auto begin = signature.find("T = ") + 4;
    return Unqualified(signature.substr(begin, signature.size() - begin - 1));
}

}  // namespace brim::engine

#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/event.h"

namespace brim::frame {
namespace detail {
void ReportSubscriberFailure(const std::type_info& owner, const std::exception_ptr& error);
}

namespace ActionExtensions {

// Raises an event so that a failing subscriber is reported on the console and disturbs neither the others nor the
// raiser. To let the error through, raise the event itself.
template <class... TArgs>
void SafeInvoke(const Event<TArgs...>& event, std::type_identity_t<TArgs>... args) {
    event.InvokeEachNamed(detail::ReportSubscriberFailure, args...);
}

// The same for one callback, which may be empty.
void SafeInvoke(const std::function<void()>& action);

}  // namespace ActionExtensions

using ActionExtensions::SafeInvoke;

}  // namespace brim::frame

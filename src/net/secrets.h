#pragma once

#include <string>
#include <string_view>

namespace brim::net {

// The text with every login, refresh and session token, and every identifier of the device that a registration
// carries, replaced by "***". Whatever came from or goes to the server passes through here on its way into a log line
// or an error message. The text need not be well-formed.
std::string MaskSecrets(std::string_view text);

}  // namespace brim::net

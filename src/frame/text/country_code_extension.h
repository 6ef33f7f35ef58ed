#pragma once

#include <string>

#include "platform/system_language.h"

namespace brim::frame::CountryCodeExtension {

// The two letters by which the analytics know the country of a language.
std::string ToCountryCode(platform::SystemLanguage language);

}  // namespace brim::frame::CountryCodeExtension

/*
 * Looks a system language up in a fixed table of two-letter codes, and uses the entry for Unknown
 * when the language is not listed.
 */
#include "frame/text/country_code_extension.h"

#include <utility>

namespace brim::frame {
namespace {

using enum platform::SystemLanguage;

// Reports are grouped by these codes, so the odd ones stay as they are.
// clang-format off
constexpr std::pair<platform::SystemLanguage, const char*> COUTRY_CODES[] = {
    {Afrikaans, "ZA"}, {Arabic, "SA"}, {Basque, "US"}, {Belarusian, "BY"},
    {Bulgarian, "BG"}, {Catalan, "ES"}, {Chinese, "CN"}, {ChineseSimplified, "CN"},
    {ChineseTraditional, "CN"}, {Czech, "CZ"}, {Danish, "DK"}, {Dutch, "BE"},
    {English, "US"}, {Estonian, "EE"}, {Faroese, "FO"}, {Finnish, "FI"},
    {French, "FR"}, {German, "DE"}, {Greek, "GR"}, {Hebrew, "IL"},
    {Hungarian, "HU"}, {Icelandic, "IS"}, {Indonesian, "ID"}, {Italian, "IT"},
    {Japanese, "JP"}, {Korean, "KR"}, {Latvian, "LV"}, {Lithuanian, "LT"},
    {Norwegian, "NO"}, {Polish, "PL"}, {Portuguese, "PT"}, {Romanian, "RO"},
    {Russian, "RU"}, {SerboCroatian, "SP"}, {Slovak, "SK"}, {Slovenian, "SI"},
    {Spanish, "ES"}, {Swedish, "SE"}, {Thai, "TH"}, {Turkish, "TR"},
    {Ukrainian, "UA"}, {Vietnamese, "VN"}, {Unknown, "US"},
};
// clang-format on

}  // namespace

// The code does not lead back to the language, as several share one: Spanish and Catalan both give
// "ES", and Basque gives the same "US" as Unknown.
std::string CountryCodeExtension::ToCountryCode(platform::SystemLanguage language) {
    for (const auto& [known, code] : COUTRY_CODES) {
        if (known == language) {
            return code;
        }
    }
    // Goes one level deep and ends only because the table has an entry for Unknown. Without that
    // entry this would call itself without end.
    return ToCountryCode(Unknown);
}

}  // namespace brim::frame

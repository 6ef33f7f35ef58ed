/*
 * Lists the languages that a locale can stand for, with their printable names and the lookup from
 * a locale. LanguageOf answers with a SystemLanguage, and EnumEntries pairs each value with its
 * name. The values and the names are two lists kept by hand, so a new language goes into both.
 */
#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace brim::platform {

// clang-format off
enum class SystemLanguage {
    // The numbers follow this order, so a zero-initialised SystemLanguage is Afrikaans and not
    // Unknown.
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified,
    ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish,
    French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, Unknown,
};

// The argument only selects this overload by its type; its value is not read.
constexpr auto EnumEntries(SystemLanguage) {
    using enum SystemLanguage;
    // The array takes its length from the rows, so an enumerator without a row still compiles but
    // has no name.
    return std::to_array<EnumEntry>({
        {Afrikaans, "Afrikaans"}, {Arabic, "Arabic"}, {Basque, "Basque"},
        {Belarusian, "Belarusian"}, {Bulgarian, "Bulgarian"}, {Catalan, "Catalan"},
        {Chinese, "Chinese"}, {ChineseSimplified, "ChineseSimplified"}, {ChineseTraditional, "ChineseTraditional"},
        {Czech, "Czech"}, {Danish, "Danish"}, {Dutch, "Dutch"},
        {English, "English"}, {Estonian, "Estonian"}, {Faroese, "Faroese"},
        {Finnish, "Finnish"}, {French, "French"}, {German, "German"},
        {Greek, "Greek"}, {Hebrew, "Hebrew"}, {Hungarian, "Hungarian"},
        {Icelandic, "Icelandic"}, {Indonesian, "Indonesian"}, {Italian, "Italian"},
        {Japanese, "Japanese"}, {Korean, "Korean"}, {Latvian, "Latvian"},
        {Lithuanian, "Lithuanian"}, {Norwegian, "Norwegian"}, {Polish, "Polish"},
        {Portuguese, "Portuguese"}, {Romanian, "Romanian"}, {Russian, "Russian"},
        {SerboCroatian, "SerboCroatian"}, {Slovak, "Slovak"}, {Slovenian, "Slovenian"},
        {Spanish, "Spanish"}, {Swedish, "Swedish"}, {Thai, "Thai"},
        {Turkish, "Turkish"}, {Ukrainian, "Ukrainian"}, {Vietnamese, "Vietnamese"},
        {Unknown, "Unknown"},
    });
}
// clang-format on

// The language of a locale such as "pt_BR". The player's is that of Device::Locale().
SystemLanguage LanguageOf(std::string_view locale);

}  // namespace brim::platform

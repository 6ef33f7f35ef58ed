/*
 * Turns a locale name into a SystemLanguage by searching a constant table of codes, first for the
 * whole name and then for the part before its underscore.
 */
#include "platform/system_language.h"

#include <utility>

namespace brim::platform {
namespace {

using enum SystemLanguage;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian},
    {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese}, {"zh_CN", ChineseSimplified},
    {"zh_TW", ChineseTraditional}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch},
    {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish},
    {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew},
    {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian},
    {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian},
    {"no", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian}, {"sr", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian},
    {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
    {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh_SG", ChineseSimplified}, {"zh_HK", ChineseTraditional},
    {"nb", Norwegian}, {"nn", Norwegian}, {"hr", SerboCroatian},
};
// clang-format on

}  // namespace

SystemLanguage LanguageOf(std::string_view locale) {
    // The whole name goes first, so "zh_TW" gives ChineseTraditional and not the plain Chinese of
    // "zh"; "pt_BR" has no row and falls back to "pt". Without an underscore both tries are the
    // same.
    for (const auto wanted : {locale, locale.substr(0, locale.find('_'))}) {
        for (const auto& [name, language] : kLocales) {
            if (name == wanted) {
                return language;
            }
        }
    }
    // An empty name ends here, and so does one in another case or with another separator, such as
    // "PT" or "pt-BR".
    return Unknown;
}

}  // namespace brim::platform

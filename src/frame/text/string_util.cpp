/*
 * Builds text for display: names split at their capitals, and numbers with an English ordinal
 * ending.
 */
#include "frame/text/string_util.h"

namespace brim::frame {

std::string StringUtil::InsertCharacterBeforeCaps(std::string_view itemName, char separator) {
    constexpr std::string_view UPPERCASE_CHARACTER_SET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (const char letter : itemName) {
        // No separator goes in front of the first letter, and each later capital gets its own:
        // "ABTest" becomes "A B Test".
        if (!text.empty() && UPPERCASE_CHARACTER_SET.find(letter) != std::string_view::npos) {
            text += separator;
        }
        text += letter;
    }
    return text;
}

std::string StringUtil::AddOrdinalToNumber(int num) {
    if (num < 1) {
        return std::to_string(num);
    }
    // A tens digit of 1 forces "th": 112 gives 0 and so "112th", while 122 gives 2 and so "122nd".
    const int last = num / 10 % 10 == 1 ? 0 : num % 10;
    return std::to_string(num) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace brim::frame

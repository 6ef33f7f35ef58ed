#pragma once

#include <string>

// Texts in scripts that are written from right to left.
namespace brim::libs::RTLHelper {

// From the first Hebrew letter to the end of the Arabic block.
inline constexpr int FIRST_RTL_CHARACTER_NUMBER = 1488;
inline constexpr int LAST_RTL_CHARACTER_NUMBER = 1791;

constexpr bool IsRTLChar(char16_t c) {
    return c >= FIRST_RTL_CHARACTER_NUMBER && c <= LAST_RTL_CHARACTER_NUMBER;
}

// The first character alone decides.
std::u16string ReverseIfRTL(std::u16string input);

}  // namespace brim::libs::RTLHelper

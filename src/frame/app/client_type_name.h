#pragma once

#include <string_view>

// What the game server calls each kind of client.
namespace brim::frame::ClientTypeName {

inline constexpr std::string_view Ios = "static-ios";
inline constexpr std::string_view Android = "static-android-google";

}  // namespace brim::frame::ClientTypeName

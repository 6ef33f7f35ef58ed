#pragma once

#include <string>

#include "engine/core/core.h"

// Which client this is, what it runs on, and numbers to tell things apart by.
namespace brim::libs {

namespace IdUtil {
std::string GetClientId();
}

// One sequence for the process: from 1, wrapping round at the end of int.
namespace SimpleIdGeneratorUtil {
int GenerateIdThreadSafe();
inline int GenerateId() {
    return GenerateIdThreadSafe();
}
}  // namespace SimpleIdGeneratorUtil

enum class TargetPlatformType { Editor, Android, Amazon, iOS, Facebook, WindowsPhone8, Metro };

namespace TargetPlatformHelper {
TargetPlatformType CurrentDeploymentPlatform();
}

namespace DeviceUtil {
inline constexpr std::string_view kNotchedModel = "NotchedPhone1,1";
inline constexpr int kNotchWidth = 90;  // Pixels.
bool IsNotchedModel();
}  // namespace DeviceUtil

}  // namespace brim::libs

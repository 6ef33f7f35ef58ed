/*
 * Tells clients, platforms and objects apart. The client id and the platform turn on kIsEditor:
 * the editor uses a random number, other builds the device's identifier.
 */
#include "libs/studio/utils/identity.h"

#include <atomic>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace brim::libs {
namespace {

struct EditorClient {
    // Six to nine digits, as the upper bound is left out.
    int Number = random::Range(100'000, 1'000'000'000);
};

}  // namespace

std::string IdUtil::GetClientId() {
    return kIsEditor ? "editor" + std::to_string(PerRun<EditorClient>().Number)
                     : platform::Device::Current().UniqueIdentifier();
}

int SimpleIdGeneratorUtil::GenerateIdThreadSafe() {
    static std::atomic<unsigned> lastId;  // Not per run, which is for the main thread only.
    // The cast carries the count into the negatives: after 2147483647 comes -2147483648.
    return static_cast<int>(++lastId);
}

TargetPlatformType TargetPlatformHelper::CurrentDeploymentPlatform() {
    return kIsEditor ? TargetPlatformType::Editor : TargetPlatformType::Android;
}

bool DeviceUtil::IsNotchedModel() {
    return platform::Device::Model() == kNotchedModel;
}

}  // namespace brim::libs
